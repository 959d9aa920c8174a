// A model class's fixed values put into a placed model.
#include "xfile_model/XFile_Class_Values.h"

#include "gamedata/Datafile_XFiles.h"

namespace {

// Fills a placed model from its class: plain values are copied, the spin is drawn between the
// class's low and high limits, and the firing, engine and light points are added one by one.
// Class_Value_Vector turns the class's vectors into the placement's type on the way.
D3DVECTOR Class_Value_Vector(const TModel_Vector& v) {
  return {v.X, v.Y, v.Z};
}

}  // namespace

void Copy_Class_Placement_Values(TXFile_Object_Placement& model, const TClass_XFile& model_class,
                                 TClass_Value_Draw draw) {
  model.f_base_model_radius = model_class.Base_Model_Radius;
  model.f_starting_rotation = Class_Value_Vector(model_class.Starting_Rotation);
  model.f_scale = Class_Value_Vector(model_class.Starting_Scale);
  model.f_starting_offset = Class_Value_Vector(model_class.Starting_Position_Offset);
  const TModel_Vector &low = model_class.Continual_Rotation_Low,
                      &high = model_class.Continual_Rotation_High;
  // Separate statements fix the order x, y, z. Four draws are made whatever the limits, even where
  // low equals high, so the number of calls to the caller's generator does not depend on the
  // class.
  const float x = draw(low.X, high.X);
  const float y = draw(low.Y, high.Y);
  const float z = draw(low.Z, high.Z);
  model.f_spin_axis = {x, y, z};
  model.f_spin_speed =
      draw(model_class.Continual_Rotation_Speed_Low, model_class.Continual_Rotation_Speed_High);
  model.f_star_glow_colour = model_class.Star_Glow_Color;
  model.f_firing_flash_colour = model_class.Firing_Flash_Color;
  model.f_explosion_effect_name = model_class.Explosion_Effect;
  model.f_explosion_centre_colour = model_class.Explosion_Centre_Color;
  model.f_explosion_radius = model_class.Explosion_Radius;
  // Points go in by class order, and none already on the model are cleared here.
  for (const TModel_Firing_Point& point : model_class.Firing_Points)
    model.Add_Firing_Point(Class_Value_Vector(point.Position), std::int16_t(point.Arc_Start),
                           std::int16_t(point.Arc_End));
  for (const TModel_Engine_Point& point : model_class.Engine_Points)
    model.Add_Engine_Point(Class_Value_Vector(point.Position),
                           Class_Value_Vector(point.Glow_Offset), point.Glow_Color,
                           point.Glow_Radius);
  for (const TModel_Vector& point : model_class.Light_Points)
    model.Add_Light_Point(Class_Value_Vector(point));
}
