// The general selection launcher: the pending tag, kind and callback, the
// entry lists of the kinds served and their titles.
#include "ui/windows/setup/General_Selection.h"

#include <utility>

#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

struct TPending_General_Selection {
  std::string Tag;
  std::int32_t Kind = 0;
  TGeneral_Selection_Callback Callback;
};

TPending_General_Selection& Pending_General_Selection() {
  static TPending_General_Selection pending;
  return pending;
}

TGeneral_Selection_Windows& General_Selection_Windows() {
  static TGeneral_Selection_Windows windows;
  return windows;
}

const std::string& General_Selection_Text(int n) {
  return Main_Strings_Text(Sec::GeneralSelection, n);
}

// The title of a kind served; 0 for the others.
int General_Selection_Title(std::int32_t kind) {
  switch (kind) {
    case 19:
      return 29;
    case 24:
      return 34;
    case 28:
      return 35;
    default:
      return 0;
  }
}

}  // namespace

void Set_General_Selection_Windows(TGeneral_Selection_Windows windows) {
  General_Selection_Windows() = std::move(windows);
}

void Build_General_Selection(std::int32_t kind, std::uint8_t capability,
                             std::vector<std::string>& entries,
                             std::vector<std::string>& descriptions) {
  entries.clear();
  descriptions.clear();
  if (kind == 19) {
    for (int n = 19; n <= 28; ++n) entries.push_back(General_Selection_Text(n));
  } else if (kind == 24 && Vehicle_Unit_Types) {
    for (int n = 1; n <= Vehicle_Unit_Types->Count(); ++n)
      if (Vehicle_Unit_Types->Get_Capability(n, capability) != 0)
        entries.push_back(Vehicle_Unit_Types->Get_Name(n));
  } else if (kind == 28) {
    for (int n : {36, 38}) {
      entries.push_back(General_Selection_Text(n));
      descriptions.push_back(General_Selection_Text(n + 1));
    }
  }
}

void Start_General_Selection(const std::string& tag, std::int32_t kind,
                             TGeneral_Selection_Callback callback, bool /*random*/,
                             std::uint8_t capability) {
  Pending_General_Selection() = {tag, kind, std::move(callback)};
  const int title = General_Selection_Title(kind);
  if (title == 0) return;
  std::vector<std::string> entries, descriptions;
  Build_General_Selection(kind, capability, entries, descriptions);
  const TGeneral_Selection_Windows& windows = General_Selection_Windows();
  if (kind == 28) {
    if (windows.Show_List_Description)
      windows.Show_List_Description(General_Selection_Text(title), entries, descriptions);
  } else if (windows.Show_List) {
    windows.Show_List(General_Selection_Text(title), entries);
  }
}

void Deliver_General_Selection(bool accepted, const std::string& chosen) {
  // A copy: the callback may start the next selection.
  const TPending_General_Selection pending = Pending_General_Selection();
  if (pending.Callback)
    pending.Callback(pending.Kind, pending.Tag, accepted, accepted ? chosen : std::string());
}
