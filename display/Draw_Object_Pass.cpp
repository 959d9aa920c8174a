// The plain drawing pass of the draw objects: each visible object's models
// at their matrices, then all their effect items sorted by distance.
#include <algorithm>
#include <vector>

#include "display/Draw_Object_List.h"
#include "media/Display_Object.h"
#include "media/XFile_Object.h"

namespace {

// Model is borrowed from the draw object, which must outlive the pass.
struct TPass_Effect_Item {
  TXFile_Object* Model;
  int Number;
  float Distance;
};

bool Pass_Draws(const TDraw_Object* object) {
  return object && object->Visible && object->Draw_Models;
}

}  // namespace

void Draw_Visible_Draw_Objects(const TDraw_Object_List& list) {
  if (Display_Object) Display_Object->Force_Default_Render_States();
  std::vector<TPass_Effect_Item> items;
  for (std::int32_t slot = 1; slot <= list.Count(); ++slot) {
    const TDraw_Object* object = list.Get(slot);
    if (!Pass_Draws(object)) continue;
    for (const auto& model : object->Models) {
      // Brings the matrices up to date before the model is drawn and its effect items are
      // measured.
      model->Update_Cached_Matrices();
      model->Draw();
      for (int n = 1; n <= model->Count_Effect_Items(); ++n)
        items.push_back({model.get(), n, model->Get_Effect_Item_Distance(n)});
    }
  }
  // Farthest first, so nearer effects blend over those behind them. Sorting starts after the
  // models of all slots are drawn, so effects of different objects are ordered together. Equal
  // distances keep their slot order.
  std::stable_sort(items.begin(), items.end(),
                   [](const TPass_Effect_Item& a, const TPass_Effect_Item& b) {
                     return a.Distance > b.Distance;
                   });
  for (const TPass_Effect_Item& item : items) item.Model->Draw_Effect_Item(item.Number);
}
