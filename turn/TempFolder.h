#pragma once

// Deletes every file of the temporary folder that the path settings name
// (at most 5,000 entries looked at; sub-folders are left alone). Nothing
// without path settings.
void Empty_Temp_Folder();
