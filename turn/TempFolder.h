#pragma once

// Deletes the game's own temporary files (TPath_Settings::Is_Temp_File_Name)
// from the temporary folder that the path settings name; any other file there
// is left alone, as are sub-folders. At most 5,000 entries are looked at.
// Nothing without path settings.
void Empty_Temp_Folder();
