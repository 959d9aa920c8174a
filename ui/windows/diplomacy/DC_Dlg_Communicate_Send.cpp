// The communication window's text, sending and drawing: the proposed text
// from the speech file, the checks of each type before sending, handing the
// message over, and the recipient panel and parameter rows.
#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics.h"
#include "empire/Politics_Log.h"
#include "empire/Politics_Parties.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_MultiLine_EditText.h"
#include "ui/toolkit/DC_Selection_List.h"
#include "ui/windows/diplomacy/DC_Dlg_Communicate.h"
#include "ui/windows/diplomacy/Speech_Composer.h"

namespace {

// Turns the window's current selections into a text, a checked message and a picture. The selected
// type and parameter row feed m_names, whose list of names Compose_Message_Text puts into a line
// of the speech file. Sending reads the same two selections again: m_check refuses with a text
// number or writes the parameter into f_message, and only then does Deliver_Message add the header
// and hand the message over. f_message is the shared state: the checks complete it, the names come
// partly from it and the package rows are drawn from it.
const std::string& Sending_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Communicate, n);
}

// Numbers of entries in the window's text section. The checks below return numbers of the same
// kind, so Send_Message can show a result directly, and 0 is kept to mean accepted.
constexpr int Sending_Error_Title = 46, Sending_No_Type = 35;
// The treaty element that, when the treaty in force holds it, lets message types 7, 9 and 13 skip
// the permission query in m_check_treaty.
constexpr int Sending_Renewal_Element = 5;

// An empire's title, emperor and full name; an alliance's stand-ins and
// name; empty for anything else.
void Sending_Party_Names(std::uint8_t kind, std::int32_t id, int title, int emperor, int empire,
                         TSpeech_Names& names) {
  // These stay empty when the id matches neither an empire nor an alliance. The three pairs are
  // added even so, which means a call always adds exactly three.
  std::string a, b, c;
  if (const TEmpire* found = Party_Empire_Object(kind, id)) {
    a = found->Emperor_Title;
    b = found->Emperor_Name;
    c = found->Get_Empire_Full_Name();
  } else if (const TAlliance_Obj* alliance = Party_Alliance_Object(kind, id)) {
    a = Speech_Marker_Text(Speech_Marker::Alliance_Title);
    b = Speech_Marker_Text(Speech_Marker::Alliance_Emperor);
    c = alliance->Get_Name();
  }
  names.push_back({title, a});
  names.push_back({emperor, b});
  names.push_back({empire, c});
}

}  // namespace

// ==== The proposed text ====

void TDC_Dlg_Communicate::m_names(TSpeech_Names& names) const {
  // Builds the marker and name pairs for Compose_Speech: sender and recipient first, then whatever
  // the selected row names, then the treaty's and the rules' names if they have any.
  Sending_Party_Names(f_sender_kind, f_sender_id, Speech_Marker::Sender_Title,
                      Speech_Marker::Sender_Emperor, Speech_Marker::Sender_Empire, names);
  Sending_Party_Names(f_recipient_kind, f_recipient_id, Speech_Marker::Recipient_Title,
                      Speech_Marker::Recipient_Emperor, Speech_Marker::Recipient_Empire, names);
  const std::int32_t type = Selected_Type();
  const std::int32_t row = f_params->Get_Selected_Value();
  // The row's key text holds the id of the object it stands for. With no row selected, or a key
  // that is not a number, the id becomes 0.
  const std::int32_t key = row > 0 ? Text_To_Int_Default(f_params->Get_Value_Key(row), 0) : 0;
  if (row > 0 && type == 5 && Space_Object_List) {
    if (const TSpace_Object* planet = Space_Object_List->Get_Object_By_ID(key);
        planet && !planet->Get_Name().empty())
      names.push_back({Speech_Marker::Planet, planet->Get_Name()});
  } else if (row > 0 && Message_Names_Party(type)) {
    // Empires and alliances share one list, so alliance ids are stored raised by 1000: key 7 is
    // empire 7, key 1003 is alliance 3.
    if (key >= Alliance_Key_Base) {
      const std::string name = Party_Name(Party_Alliance, key - Alliance_Key_Base);
      names.push_back({Speech_Marker::Party_Title, std::string()});
      names.push_back({Speech_Marker::Party_Emperor, name});
      names.push_back({Speech_Marker::Party_Empire, name});
    } else {
      Sending_Party_Names(Party_Empire, key, Speech_Marker::Party_Title,
                          Speech_Marker::Party_Emperor, Speech_Marker::Party_Empire, names);
    }
  } else if (row > 0 && Message_Names_System(type) && System_List) {
    // A system that cannot be found or has no name adds no pair.
    if (const TSystem* system = System_List->Get_System(key); system && !system->Name.empty())
      names.push_back({Speech_Marker::System, system->Name});
  }
  // One treaty name goes in under two markers, so a text can mention it in two places.
  if (!f_message.Treaty.Name.empty()) {
    names.push_back({Speech_Marker::Treaty_Name, f_message.Treaty.Name});
    names.push_back({Speech_Marker::Treaty_Name_Again, f_message.Treaty.Name});
  }
  if (!f_message.Rules.Name.empty())
    names.push_back({Speech_Marker::Rules_Name, f_message.Rules.Name});
}

std::string TDC_Dlg_Communicate::Compose_Message_Text() const {
  const std::int32_t type = Selected_Type();
  // Without a selected type there is no speech key to look up, so the proposed text is empty.
  if (type <= 0) return std::string();
  const TPolitical_Status* status = m_sender_status();
  // Hostility towards the recipient is part of the speech key, so the same type can read
  // differently in war and peace. A sender without a political status counts as not hostile.
  const bool hostile = status && status->Is_Hostile_To(f_recipient_kind, f_recipient_id);
  // The variant only changes how the text reads: the display's generator
  // picks it, so composing leaves the game's generator where it was.
  const int variant = Display_Random_Integer(1, Speech_Variant_Count);
  TSpeech_Names names;
  m_names(names);
  return Compose_Speech(f_speech, Speech_Key(type, hostile, variant), names);
}

void TDC_Dlg_Communicate::Refresh_Message_Text() {
  // Text the player has edited is kept; only an untouched edit box takes a newly composed proposal
  // when the selections change.
  if (!f_text->f_changed) f_text->Set_Text(Compose_Message_Text());
}

// ==== Sending ====

int TDC_Dlg_Communicate::m_check_treaty(std::int32_t type, bool need_element) {
  // An empty treaty is reported before any question of permission, and only for the types that
  // must bring at least one element.
  if (need_element && f_message.Treaty.Count_Elements() == 0) return 36;
  const TTreaty_Elements* held = m_treaty_in_force();
  // With such a treaty in force, types 7, 9 and 13 are accepted without the permission query.
  const bool renewal =
      (type == 7 || type == 9 || type == 13) && held && held->Get_Element(Sending_Renewal_Element);
  // The query fills this in when it refuses, and it chooses the explanation: 78 when the rules
  // decided, 77 otherwise.
  std::uint8_t by = 0;
  const TPolitical_Status* status = m_sender_status();
  if (renewal || !status || status->Allows_Query_18(by)) return 0;
  return by == Decided_By_Rules ? 78 : 77;
}

int TDC_Dlg_Communicate::m_check_alliance(bool need_rule) {
  // Follows the pattern of m_check_treaty with the rules in place of the elements, but without an
  // exception for renewals. A sender without a status passes here too.
  if (need_rule && f_message.Rules.Count_Rules_On() == 0) return 45;
  std::uint8_t by = 0;
  const TPolitical_Status* status = m_sender_status();
  if (!status || status->Allows_Query_19(by)) return 0;
  return by == Decided_By_Rules ? 80 : 79;
}

int TDC_Dlg_Communicate::m_check_trade() {
  // A trade needs something on both sides, so one empty package is enough for refusal 38. The
  // second test then looks at the offer alone.
  if (f_message.Offer.Count() == 0 || f_message.Demand.Count() == 0) return 38;
  return f_message.Offer.Has_Count_Items() ? 39 : 0;
}

// Does more than test: an accepted parameter, or the terms of the message being answered, is
// written into f_message here. It therefore has to run before Deliver_Message, and again for every
// attempt, since the selected row may have changed.
int TDC_Dlg_Communicate::m_check(std::int32_t type, std::int32_t param_key) {
  const TPolitics_Message_Values* replied = f_replied_message;
  switch (type) {
    case 5:
      // A key of 0 means that no usable row is selected.
      if (param_key == 0) return 44;
      f_message.Planet_Id = param_key;
      return 0;
    case 6:
    case 7:
    case 12:
    case 13:
      return m_check_treaty(type, true);
    case 8:
    case 9:
      // Types 8 and 9 need no elements of their own because they take over the treaty of the
      // message they answer. Permission is checked first, so a refusal leaves f_message as it was.
      if (const int error = m_check_treaty(type, false)) return error;
      if (replied) f_message.Treaty = replied->Treaty;
      return 0;
    case 15:
    case 18:
      return m_check_trade();
    case 16:
      // Accepting a trade is only possible as an answer, hence the refusal without a replied
      // message.
      if (!replied || replied->Demand.Has_Count_Items()) return 37;
      // The sides change places, since what the other party demanded is what this sender now
      // gives. A received offer of A for B goes back as an offer of B with a demand for A.
      f_message.Offer = replied->Demand;
      f_message.Demand = replied->Offer;
      return 0;
    case 19:
      // Only the offer has to hold something here; the demand may stay empty.
      return f_message.Offer.Count() == 0 ? 40 : 0;
    case 20:
      // The received offer becomes this sender's demand, while the sender's own offer is left
      // alone.
      if (replied) f_message.Demand = replied->Offer;
      return 0;
    case 22:
    case 25:
    case 27:
      return m_check_alliance(true);
    case 23:
      // The counterpart of types 8 and 9 for alliance rules: permission first, then the rules of
      // the answered message are copied.
      if (const int error = m_check_alliance(false)) return error;
      if (replied) f_message.Rules = replied->Rules;
      return 0;
    case 33:
      // The reverse of type 19: only the demand must hold something.
      return f_message.Demand.Count() == 0 ? 41 : 0;
    default:
      break;
  }
  // What remains are types that name a party or a system, and types without a parameter, which
  // fall through to 0.
  if (Message_Names_Party(type)) {
    if (param_key == 0) return 43;
    // Undoes the raised alliance ids of the list: 1002 is stored as alliance 2, 5 as empire 5.
    if (param_key >= Alliance_Key_Base)
      f_message.Set_Mentioned_Party(Party_Alliance, param_key - Alliance_Key_Base);
    else
      f_message.Set_Mentioned_Party(Party_Empire, param_key);
  } else if (Message_Names_System(type)) {
    if (param_key == 0) return 42;
    f_message.System_Id = param_key;
  }
  return 0;
}

std::int32_t TDC_Dlg_Communicate::Send_Message() {
  // Starting from the "no type" error lets a missing selection take the same refusal path as a
  // failed check.
  int error = Sending_No_Type;
  const std::int32_t type = Selected_Type();
  std::int32_t tone = 0;
  if (type > 0) {
    // A negative value from the tone list is raised to 0, so the later narrowing to eight bits
    // cannot turn it into a large tone number.
    tone = std::max(f_tones->Get_Selected_Value(), 0);
    const std::int32_t row = f_params->Get_Selected_Value();
    const std::int32_t key = row > 0 ? Text_To_Int_Default(f_params->Get_Value_Key(row), 0) : 0;
    error = m_check(type, key);
  }
  if (error != 0) {
    // A refused send returns before delivery and before the window is marked for closing, so the
    // player can correct the message and try again.
    Show_Message(Sending_Text(Sending_Error_Title), Sending_Text(error));
    return error;
  }
  Deliver_Message(type, tone);
  // Set after delivery, which still reads the window's text box and message.
  Set_Kill_Object(true);
  return 0;
}

void TDC_Dlg_Communicate::Deliver_Message(std::int32_t type, std::int32_t tone) {
  // The empires window offers no reply to an entry that is already answered, so this stops a
  // second answer from there.
  if (f_replied_entry) f_replied_entry->Mark_Answered();
  // The header is written only now, from the final type, tone and parties, while the parameters
  // already stand in f_message from m_check or the pick-lists.
  f_message.Set_Header(std::uint8_t(type), f_sender_kind, f_sender_id, f_recipient_kind,
                       f_recipient_id, std::uint8_t(tone));
  if (TEmpire* empire = Party_Empire_Object(f_sender_kind, f_sender_id)) {
    // The text comes from the edit box, so the player's changes go out rather than a freshly
    // composed proposal.
    empire->Get_Pending_Messages().Add_Message(f_message, f_text->f_text);
  } else if (TAlliance_Obj* alliance = Party_Alliance_Object(f_sender_kind, f_sender_id)) {
    // An alliance does not send at once: the message is wrapped in a log entry, and that entry in
    // a proposal. Both are locals, so the list has to take its own copy.
    TLog_Entry entry;
    Make_Alliance_Proposal_Log_Entry(f_message, f_text->f_text, alliance->Get_Event_Log(), entry);
    TAlliance_Proposal proposal;
    // The proposer is the empire now playing, not the alliance in whose name the message goes.
    const std::int16_t proposer = std::int16_t(Current_Empire_Number);
    if (f_replied_entry)
      proposal.Init_Answer_Message(proposer, entry);
    else
      proposal.Init_Send_Message(proposer, entry);
    alliance->Get_Open_Proposals().Add_Proposal_Copy(proposal);
  }
}

// ==== Drawing ====

void TDC_Dlg_Communicate::Draw_Param_Row(std::int32_t left, std::int32_t top,
                                         const std::string& text, const std::string& key) {
  // The key is an object id for systems, planets and parties, but for packages it is the item's
  // position, counted from 1.
  const std::int32_t id = Text_To_Int_Default(key, 0);
  const std::int32_t x = left, y = top;
  if (f_row_kind == Rows_Systems && System_List) {
    if (const TSystem* system = System_List->Get_System(id)) {
      Set_Text_Font(32);
      Add_Text_To_Draw(x + 4, y + 4, system->Name);
    }
  } else if (f_row_kind == Rows_Planets && Space_Object_List) {
    if (const TSpace_Object* planet = Space_Object_List->Get_Object_By_ID(id)) {
      if (Display_Object)
        Display_Object->Draw_Planets_Picture(x + 4, y, planet->Get_Picture_Number(), false, false);
      Add_Text_To_Draw(x + 50, y, planet->Get_Name());
    }
  } else if (f_row_kind == Rows_Parties) {
    const bool alliance = id >= Alliance_Key_Base;
    const std::int32_t party = alliance ? id - Alliance_Key_Base : id;
    // A party that no longer exists leaves its row blank.
    if (!Party_Exists(alliance ? Party_Alliance : Party_Empire, party)) return;
    if (Display_Object && alliance)
      Display_Object->Draw_Alliance_Main_Bitmap(x + 4, y, party, 2, false);
    if (Display_Object && !alliance)
      Display_Object->Draw_Empire_Main_Bitmap(x + 4, y, party, 2, false);
    Add_Text_To_Draw(x + 54, y, Party_Name(alliance ? Party_Alliance : Party_Empire, party));
  } else if (f_row_kind == Rows_Packages && id > 0 && (text == "1" || text == "2")) {
    // The row's text tells which package it belongs to: text "2" with key 3 draws the third item
    // of the demand.
    const TMessage_Package& package = text == "1" ? f_message.Offer : f_message.Demand;
    if (id > package.Count()) return;
    Add_Text_To_Draw(x + 4, y,
                     Package_Item_Display_Text(package.Get_Item_Kind(id), package.Get_Item_Id(id),
                                               package.Get_Item_Amount(id), true, true));
  }
}

void TDC_Dlg_Communicate::Draw_Contents() {
  TDC_Dlg_Base_Main_Map::Draw_Contents();
  // With recipient id 0 only the base window is drawn, and this applies to each kind of recipient.
  if (f_recipient_id == 0 || !Display_Object) return;
  const TEmpire* empire = Party_Empire_Object(f_recipient_kind, f_recipient_id);
  const TAlliance_Obj* alliance = Party_Alliance_Object(f_recipient_kind, f_recipient_id);
  // A message to every empire has no single status, trade or opinion to show, so this branch draws
  // a picture and a caption and leaves.
  if (f_recipient_kind == Party_Other) {
    Display_Object->Fill_Rect_RGB(RECT{f_left + 396, f_top + 45, f_left + 719, f_top + 233}, 0, 0,
                                  0);
    Display_Object->Draw_Galactic_News_Bitmap(f_left + 24, f_top + 46, 1);
    Set_Text_Font(21);
    Add_Text_To_Draw(f_left + 127, f_top + 50, Sending_Text(21));
    return;
  }
  if (!empire && !alliance) return;
  if (empire)
    Display_Object->Draw_Empire_Main_Bitmap(f_left + 24, f_top + 46, f_recipient_id, 1, false);
  if (alliance)
    Display_Object->Draw_Alliance_Main_Bitmap(f_left + 24, f_top + 46, f_recipient_id, 1, false);
  // At most 20 members are shown, which fills two rows of ten.
  for (std::int32_t n = 1; n <= std::min(f_recipients.Count(), 20); ++n) {
    const TEmpire* member = Party_Empire_Object(Party_Empire, f_recipients.Get_Item(n));
    if (!member) continue;
    // Steps of 36 pixels, ten to a row: member 12 gets x = 25 + 1 * 36 = 61 and y = 134 + 36 =
    // 170. A member that is missing leaves its place empty, as places follow n.
    const std::int32_t x = 25 + ((n - 1) % 10) * 36, y = 134 + ((n - 1) / 10) * 36;
    Display_Object->Draw_Race_Smaller_Bitmap(f_left + x, f_top + y, member->Race_Id, 1, false);
  }
  Set_Text_Font(21);
  Add_Text_To_Draw(f_left + 127, f_top + 50, Party_Name(f_recipient_kind, f_recipient_id));
  if (empire) {
    Set_Text_Font(22);
    Add_Text_To_Draw(f_left + 140, f_top + 69, empire->Get_Emperor_Full_Name());
  }
  Set_Text_Font(30);
  // Three captions at heights 87, 99 and 111; the status, trade and opinion values below use the
  // same heights and must move with them.
  for (int line = 0; line < 3; ++line)
    Add_Text_To_Draw(f_left + 140, f_top + 87 + 12 * line, Sending_Text(18 + line));
  const TPolitical_Status* status = m_sender_status();
  if (!status) return;
  Set_Text_Font(32);
  Set_Text_Color(status->Get_Status_Colour(f_recipient_kind, f_recipient_id));
  std::string status_text = status->Get_Status_Name(f_recipient_kind, f_recipient_id);
  // Measuring needs a canvas, so without DirectX the status is passed on uncut. The text starts at
  // 200 and is cut to 196 pixels, which ends it by 396.
  if (f_direct_x) {
    TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
    Fonts_Set_Main_Font(&canvas, 32);
    status_text = Fonts_Truncate_Text_To_Width(&canvas, 196, status_text);
    canvas.ReleaseHandle();
  }
  Add_Text_To_Draw(f_left + 200, f_top + 87, status_text);
  Set_Text_Font(32);
  // Only an empire has a trade text; for an alliance the line at 99 keeps its caption and no
  // value.
  if (const TEmpire* sender = Party_Empire_Object(f_sender_kind, f_sender_id)) {
    Add_Text_To_Draw(f_left + 200, f_top + 99,
                     sender->Get_Politics().Get_Trade_Text(f_recipient_kind, f_recipient_id));
    Add_Text_To_Draw(f_left + 200, f_top + 111,
                     sender->Get_Politics().Get_Opinion_Text(f_recipient_kind, f_recipient_id));
  } else if (const TAlliance_Obj* own = Party_Alliance_Object(f_sender_kind, f_sender_id)) {
    Add_Text_To_Draw(f_left + 200, f_top + 111,
                     own->Get_Opinion_Text(f_recipient_kind, f_recipient_id));
  }
}
