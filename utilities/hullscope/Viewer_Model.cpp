// Filling the viewer's placed models from their model classes.
#include "utilities/hullscope/Viewer_Model.h"

#include <algorithm>

#include "core/Global_Random.h"
#include "gamedata/Datafile_BitmapEffects.h"

namespace {

// Copies a model class's values onto a placed model and turns its ranges into single drawn values.
// Viewer_Apply_Model_Class fills the fixed values, the spin and the points, and resolves effect
// names to numbers, while Viewer_Attach_Class_Effects adds the bitmap sprites. Both draw through
// Viewer_Draw_Between, so two models of one class can differ in spin and sprite offsets. An effect
// name that is not found becomes number 0, which the overlay drawing takes as no picture.
D3DVECTOR Viewer_Vector(const TModel_Vector& v) {
  return {v.X, v.Y, v.Z};
}

// Each axis gets its own draw, in the order X, Y, Z, so the result lies anywhere in the box
// between low and high and not just on the line joining them.
D3DVECTOR Viewer_Draw_Vector(const TModel_Vector& low, const TModel_Vector& high) {
  return {Viewer_Draw_Between(low.X, high.X), Viewer_Draw_Between(low.Y, high.Y),
          Viewer_Draw_Between(low.Z, high.Z)};
}

// The number of the last bitmap effect of that name (letter case ignored); 0 for none.
std::uint16_t Viewer_Effect_Number(const std::string& name) {
  return static_cast<std::uint16_t>(Find_Bitmap_Effect(name));
}

}  // namespace

const TClass_XFile* Viewer_Find_Class(const TClass_XFile_List& classes, const std::string& name) {
  const TClass_XFile* found = nullptr;
  // Classes count from 1, and the scan does not stop at a match, which is how a later class of the
  // same name wins.
  for (int n = 1; n <= classes.Count(); ++n)
    if (const TClass_XFile* model_class = classes.Get_Class(n); model_class->Name == name)
      found = model_class;
  return found;
}

// With bounds 2 and 6 and a draw of 0.25 the value is 3; equal bounds give a fixed value.
float Viewer_Draw_Between(float low, float high) {
  return Display_Random_Single(low, high);
}

void Viewer_Apply_Model_Class(const TClass_XFile& model_class, TXFile_Object& model) {
  model.f_base_model_radius = model_class.Base_Model_Radius;
  model.f_starting_rotation = Viewer_Vector(model_class.Starting_Rotation);
  model.f_scale = Viewer_Vector(model_class.Starting_Scale);
  model.f_starting_offset = Viewer_Vector(model_class.Starting_Position_Offset);
  model.f_spin_axis =
      Viewer_Draw_Vector(model_class.Continual_Rotation_Low, model_class.Continual_Rotation_High);
  model.f_spin_speed = Viewer_Draw_Between(model_class.Continual_Rotation_Speed_Low,
                                           model_class.Continual_Rotation_Speed_High);
  model.f_star_glow_colour = model_class.Star_Glow_Color;
  model.f_firing_flash_colour = model_class.Firing_Flash_Color;
  model.f_explosion_centre_colour = model_class.Explosion_Centre_Color;
  model.f_explosion_effect_name = model_class.Explosion_Effect;
  model.f_explosion_radius = model_class.Explosion_Radius;
  // Points are added to those the model has; nothing here clears earlier ones, so apply a class to
  // a model without points.
  for (const TModel_Firing_Point& point : model_class.Firing_Points)
    model.Add_Firing_Point(Viewer_Vector(point.Position),
                           static_cast<std::int16_t>(point.Arc_Start),
                           static_cast<std::int16_t>(point.Arc_End));
  for (const TModel_Engine_Point& point : model_class.Engine_Points)
    model.Add_Engine_Point(Viewer_Vector(point.Position), Viewer_Vector(point.Glow_Offset),
                           point.Glow_Color, point.Glow_Radius);
  for (const TModel_Vector& point : model_class.Light_Points)
    model.Add_Light_Point(Viewer_Vector(point));
  model.f_firing_flare_effect = Viewer_Effect_Number(model_class.Firing_Flare_Effect);
  model.f_engine_glow_effect = Viewer_Effect_Number(model_class.Engine_Glow_Effect);
  model.f_light_point_effect = Viewer_Effect_Number(model_class.Light_Point_Effect);
}

void Viewer_Attach_Class_Effects(const TClass_XFile& model_class, TXFile_Object& model) {
  for (const TClass_XFile_Bitmap_Effect& effect : model_class.Bitmap_Effects) {
    // A count of 0 or below still gives one sprite; a count of 3 gives three.
    const int copies = std::max<int>(1, effect.Duplicate_Count);
    const int number = Find_Bitmap_Effect(effect.Effect_Name);
    // Looked up once for all copies. Without a definition the texture slot below becomes 0, the
    // slot number Overlay_Sprites skips when drawing.
    const TBitmap_Effect* definition =
        number > 0 && Bitmap_Effect_List ? Bitmap_Effect_List->Get_Effect(number) : nullptr;
    for (int copy = 1; copy <= copies; ++copy) {
      TXFile_Object::TSprite_Settings settings;
      // Drawn inside the copy loop, so duplicates of one effect spread over the range and turn
      // differently instead of lying on top of each other.
      const D3DVECTOR offset = Viewer_Draw_Vector(effect.Offset_Low, effect.Offset_High);
      settings.Rotation_Speed = Viewer_Draw_Vector(effect.Rotation_Low, effect.Rotation_High);
      settings.Rotate_Centre =
          Viewer_Draw_Vector(effect.Rotation_Centre_Low, effect.Rotation_Centre_High);
      settings.Size = effect.Size;
      settings.Frame_Change_Rate = effect.Frame_Change_Rate;
      settings.Use_Lighting = effect.Use_Lighting;
      settings.Source_Blend = effect.Source_Blend;
      settings.Destination_Blend = effect.Destination_Blend;
      settings.Brightness_Change_Rate = effect.Brightness_Change_Rate;
      settings.Random_Brightness_Start = effect.Random_Brightness_Start;
      settings.Start_Brightness_Color = effect.Starting_Brightness;
      settings.End_Brightness_Color = effect.Ending_Brightness;
      settings.Load_Texture = true;
      settings.Texture_Slot = definition ? definition->Texture_Slot : 0;
      model.Add_Bitmap_Effect(effect.Effect_Name, offset, settings);
    }
  }
}
