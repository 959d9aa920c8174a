// Image files for the framework's surfaces: finding a picture in the image
// folders, reading it (bitmap, JPEG, TGA) and copying its pixels into a
// device surface with the transparency wishes of the texture flags.
#pragma once

#include <memory>
#include <string>

#include "media/XDX_Surface_Types.h"
#include "platform/Display_Device.h"
#include "platform/Image_Files.h"

// Where a picture lies: AltImagePath, then PathImages, then a program
// resource of the type (this program holds none), then the name itself; each
// relative path below the program folder. Not found: the path in the program
// folder's PathImages, and whether that file exists.
bool FindImageFile(const std::string& program_folder, const std::string& image_name,
                   const std::string& path_images, const std::string& resource_type,
                   bool& from_resource, std::string& path, const std::string& alt_image_path);

// Reads a picture by its lower-case extension: "bmp", "jpg" or "jpeg" give a
// bitmap, "tga" a TGA image (the other stays empty). False with the reason in
// `error` for any other extension, a missing file or a file that does not
// read.
bool LoadImage(const std::string& path, bool from_resource,
               std::unique_ptr<TPlatform_Bitmap>& bitmap, std::unique_ptr<TTgaImage>& tga,
               std::string& error);

// Copies the bitmap onto the whole target surface through a temporary
// surface of the bitmap's size; an 8-bit target gets the bitmap's palette
// (with the transparent white or black alpha rules), kept by `palette_made`;
// a target with an alpha mask gets the transparent colour's alpha cleared
// and every other pixel's alpha set.
bool CopyBitmapToSurface(bool is_texture, TDisplay_Device& device, int target, Td3dTextr flags,
                         const TPlatform_Bitmap& bitmap, int& palette_made);

// Copies the TGA pixels onto the whole target through a temporary surface of
// the image's size in the target's format.
bool CopyTgaToSurface(TDisplay_Device& device, int target, const TTgaImage& image, Td3dTextr flags);
