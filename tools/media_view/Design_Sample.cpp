// The viewer's design sample: the game loaded, the stand-in for the designs
// window with the hull chooser and the design editor, the lines that place
// their controls, and the frame loop.
#include "tools/media_view/Design_Sample.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/Global.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "platform/Input_Events.h"
#include "tools/media_view/Sample_Display.h"
#include "tools/media_view/View_Sample.h"
#include "turn/GameSaveLoad.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Design_Create.h"
#include "ui/windows/management/DC_Dlg_Select_Vehicle_Name.h"
#include "ui/windows/management/DC_Dlg_Select_Vehicle_Size.h"

namespace {

// Gives the form in which every place is logged: 150 and 120 become "150 120".
std::string Design_Sample_Point(std::int32_t x, std::int32_t y) {
  return std::to_string(x) + " " + std::to_string(y);
}

struct TDesign_Sample_Options {
  std::string Game, Screenshot;
  long Frames = 0;
};

// "--ui design-editor GAME" uses up three arguments. Any word that neither branch takes makes the
// whole reading fail, and so does a command line without a game.
bool Read_Design_Sample_Options(int argc, char** argv, TDesign_Sample_Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--ui" && i + 2 < argc && std::string(argv[i + 1]) == "design-editor") {
      options.Game = argv[i + 2];
      i += 2;
    } else if (Sample_Frames_Option(argc, argv, i, options.Frames, options.Screenshot)) {
    } else {
      return false;
    }
  }
  return !options.Game.empty();
}

// The centre of each row of a list, with the row's key and text.
void Log_List_Rows(const std::string& what, TDC_List& list) {
  // Rows are numbered from 1, so the last one is Get_Item_Count() itself.
  for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n) {
    std::int32_t top = 0, bottom = 0, line = 0;
    list.Get_Item_Bounds(n, top, bottom, line);
    // A row without height, or one that ends below the list's foot, cannot be clicked at its
    // centre and is left out. In a list at top 50 with height 200, a row that ends at 260 is
    // skipped, while one from 100 to 120 is logged at y 110.
    if (bottom <= top || bottom > list.f_top + list.f_height) continue;
    Sample_Log(what + " row " + std::to_string(n) + " at " +
               Design_Sample_Point(list.f_left + 60, (top + bottom) / 2) + " key " +
               list.Get_Item_Key(n) + " " + list.Get_Item_Text(n));
  }
}

// Stands in for the designs window: the hull chooser first, then the
// editor on the chosen hull; the editor's design is stored on OK.
class TDesign_Sample_Window : public TDC_Dlg_Base_Main {
 public:
  TDesign_Sample_Window(TXDirectX* dx, THost_Form* host) : TDC_Dlg_Base_Main(dx, host, true) {
    Setup_OK_Cancel_Buttons(std::string(), false, 0, std::string(), false, 0);
  }

  // The chooser is kept in m_sizes after this returns. The sample goes on in Kill_Child_Control
  // when the chooser closes.
  void Open_Size_Chooser() {
    m_sizes = std::make_unique<TDC_Dlg_Select_Vehicle_Size>(f_direct_x, f_main_form);
    m_sizes->Setup(1);
    Open_Modal_Child(*m_sizes, TDC_Dlg_Select_Vehicle_Size::Window_Name);
    Sample_Log("size chooser at " + Design_Sample_Point(m_sizes->f_left, m_sizes->f_top));
    Log_List_Rows("size", m_sizes->Sizes_List());
    Log_Button("size ok", *m_sizes, TDC_Dlg_Select_Vehicle_Size::Accept_Button_Name);
  }

  void Kill_Child_Control(const std::string& name) override {
    TDC_Dlg_Base_Main::Kill_Child_Control(name);
    // The name tells which dialog closed, and the pointer test makes sure it is still held. Both
    // handlers free their dialog, so a repeated call for the same one does nothing.
    if (name == TDC_Dlg_Select_Vehicle_Size::Window_Name && m_sizes) m_size_chosen();
    if (name == TDC_Dlg_Design_Create::Window_Name && m_editor) m_editor_closed();
  }

  // The name chooser as it opens, once.
  void Watch_Children() {
    // The editor opens its name chooser by itself, without telling this window, so the chooser is
    // looked for in every frame.
    TDC_Dlg_Select_Vehicle_Name* names = m_editor ? m_editor->Name_Chooser() : nullptr;
    if (names && !m_names_logged) {
      Sample_Log("name chooser at " + Design_Sample_Point(names->f_left, names->f_top));
      Log_List_Rows("name", names->Names_List());
      Log_Button("name ok", *names, TDC_Dlg_Select_Vehicle_Name::Accept_Button_Name);
    }
    // Following the present state, and not just setting the flag, lets a chooser that was closed
    // and opened again be logged again.
    m_names_logged = names != nullptr;
  }

  bool Done() const { return m_done; }

 private:
  // Where a dialog's button of that name is clicked; nothing when it has none.
  static void Log_Button(const std::string& what, TDisplay_Class& dialog, const char* name) {
    // The list of children may hold null entries, which are passed over. The logged point lies 20
    // across and 10 down from the button's corner.
    for (const TDisplay_Class* child : dialog.f_children)
      if (child && child->f_name == name)
        Sample_Log(what + " at " + Design_Sample_Point(child->f_left + 20, child->f_top + 10));
  }

  void m_size_chosen() {
    m_sizes->Set_Visible(false);
    const bool accepted = m_sizes->Get_Result() == TDC_Dlg_Select_Vehicle_Size::Result_OK;
    // The result, size and level are copied out before the chooser is freed, because the editor is
    // set up from them afterwards.
    const std::uint16_t size = m_sizes->Get_Size_Id(), level = m_sizes->Get_Size_Level();
    m_sizes.reset();
    Restore_Controls_After_Child();
    // A cancelled choice is logged as size 0, whatever row was selected.
    Sample_Log("size chosen " + std::to_string(accepted ? size : 0));
    // Without a hull there is nothing to edit, so cancelling here ends the sample.
    if (!accepted) {
      m_done = true;
      return;
    }
    m_editor = std::make_unique<TDC_Dlg_Design_Create>(f_direct_x, f_main_form);
    m_editor->Setup_New_Design(1, size, level);
    Open_Modal_Child(*m_editor, TDC_Dlg_Design_Create::Window_Name);
    m_log_editor();
  }

  void m_log_editor() {
    TDC_Dlg_Design_Create& e = *m_editor;
    const TInventory_Layout* layout = e.Layout();
    // Slots count from 1, and a missing layout simply gives no slot lines. Slots of type 0 are
    // left out, but the others keep their numbers, so the log may skip from 3 to 5.
    for (int n = 1; layout && n <= layout->Slot_Count; ++n) {
      const TInventory_Slot slot = layout->Get_Slot(n);
      if (slot.Slot_Type == 0) continue;
      // A slot's place is relative to the layout, and the layout's to the editor, so all three are
      // added up, with 22 more to land inside the slot.
      Sample_Log("slot " + std::to_string(n) + " type " + std::to_string(slot.Slot_Type) + " at " +
                 Design_Sample_Point(e.f_left + TDC_Dlg_Design_Create::Layout_Left + slot.X + 22,
                                     e.f_top + TDC_Dlg_Design_Create::Layout_Top + slot.Y + 22));
    }
    TDC_List& list = e.Components_List();
    for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n) {
      // The key of a row is the number that Component_Row looks up, held as text. std::stoi throws
      // on text that is not a number, so this list must have numeric keys only. A row without an
      // entry leaves part null and is skipped below.
      const TComponent_For_Use* row = e.Component_Row(std::stoi(list.Get_Item_Key(n)));
      const TShip_Component* part = row ? Get_Component(row->Component_Id) : nullptr;
      std::int32_t top = 0, bottom = 0, line = 0;
      list.Get_Item_Bounds(n, top, bottom, line);
      if (!part || bottom <= top || bottom > list.f_top + list.f_height) continue;
      std::string fits;
      // Collects the slot types the part may go in as digits: one that fits types 1 and 3 is
      // logged as "fits 13", and one that fits none of the three has nothing after "fits".
      for (std::uint8_t type = 1; type <= 3; ++type)
        if (part->Allows_Slot_Type(type)) fits += std::to_string(type);
      Sample_Log("part " + std::to_string(row->Component_Id) + " fits " + fits + " at " +
                 Design_Sample_Point(list.f_left + 60, (top + bottom) / 2));
    }
    for (std::int32_t number :
         {TDC_Dlg_Design_Create::Layer_Button_1, TDC_Dlg_Design_Create::Layer_Button_1 + 1,
          TDC_Dlg_Design_Create::Name_Button}) {
      const TDC_Panel_Button* button = e.Panel_Button(number);
      Sample_Log("button " + std::to_string(number) + " at " +
                 Design_Sample_Point(button->f_left + 40, button->f_top + 12));
    }
    const TDC_Text_Button& ok = *e.f_bottom_buttons[1];
    Sample_Log("editor ok at " + Design_Sample_Point(ok.f_left + 20, ok.f_top + 10));
    // Logged last, so a script that waits for this line has already been given all the places
    // above.
    Sample_Log("editor opened");
  }

  void m_editor_closed() {
    m_editor->Set_Visible(false);
    // A close result of 1 means OK. Anything else is logged as a cancel and stores nothing.
    const bool accepted = m_editor->f_close_result == 1;
    if (accepted && Vehicle_Design_List) {
      // The copy has to be made while the editor still exists, since the design belongs to it and
      // goes when m_editor is reset.
      const std::int32_t id = Vehicle_Design_List->Add_Design_Copy(m_editor->Get_Design(), true);
      // The design is fetched back by its new id, so the log shows what the list holds and not
      // what the editor had. If it is not found, no parts are listed and the name is empty.
      const TVehicle_Design* stored = Vehicle_Design_List->Get_Design_By_Id(id);
      for (std::int32_t n = 1; stored && n <= stored->Get_Component_Count(); ++n)
        if (const TVehicle_Comp_Rec* part = stored->Get_Components().Get_Component(n))
          Sample_Log("stored part " + std::to_string(part->Component_Id) + " slot " +
                     std::to_string(part->Slot_Id) + " layer " + std::to_string(part->Deck_Level));
      Sample_Log("stored design " + (stored ? stored->Name : std::string()));
    }
    Sample_Log(accepted ? "editor closed with OK" : "editor cancelled");
    m_editor.reset();
    Restore_Controls_After_Child();
    // Set on OK and on cancel alike; the frame loop's test then ends the sample.
    m_done = true;
  }

  std::unique_ptr<TDC_Dlg_Select_Vehicle_Size> m_sizes;
  std::unique_ptr<TDC_Dlg_Design_Create> m_editor;
  bool m_names_logged = false;
  bool m_done = false;
};

// The window is shown and placed in the tree before the chooser is opened as its modal child.
int Show_Design_Sample(TXDirectX& dx, TDisplay_Device& device,
                       const TDesign_Sample_Options& options) {
  TSample_Host host;
  TDisplay_Class root(&dx, &host, TDisplay_Class::Kind_Window);
  root.Set_Name_And_Bounds("Sample Root", 0, 0, 1023, 767, false);
  root.Set_Visible(true);
  auto window = std::make_unique<TDesign_Sample_Window>(&dx, &host);
  window->Set_Name_At_Position("Dlg Designs Sample", 0, 0, false);
  window->Set_Layer(1);
  window->Set_Visible(true);
  root.Add_Child_Control(window.get());
  window->Open_Size_Chooser();
  // The loop asks this whether to stop, and the same call looks for the name chooser, so no
  // separate hook is needed.
  const auto done = [&] {
    window->Watch_Children();
    return window->Done();
  };
  Run_Sample_Frames(dx, root, options.Frames, done, 0xFF000000u);
  window.reset();
  return Finish_Sample(device, options.Screenshot, 0);
}

}  // namespace

// The status is -1 when another sample is meant, 2 for bad arguments, 1 when the game does not
// start, and otherwise what Finish_Sample returns. Cancelling the editor is not counted as a
// failure.
int Run_Design_Sample(int argc, char** argv) {
  if (!Sample_Asked(argc, argv, "design-editor")) return -1;
  TDesign_Sample_Options options;
  if (!Read_Design_Sample_Options(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: media_view --ui design-editor GAME [--frames N] "
                 "[--screenshot FILE.png]\n");
    return 2;
  }
  return Run_Sample_Game(
      1024, 768, !options.Screenshot.empty(),
      [&](TXDirectX& dx, TXOwner_Form& form, TDisplay_Device& device, const std::string& folder) {
        if (!Start_Sample_With_Game(dx, form, folder, options.Game)) return 1;
        return Show_Design_Sample(dx, device, options);
      });
}
