// TDC_Report_Message: the report of one diplomatic message in an empire's
// or an alliance's event log, or of an alliance proposal's message: the
// other party (pictures, name and, unless it is a proposal about an
// alliance, the current empire's standing towards it), the message text,
// and under a header bar the message's parameters by its type: a place, a
// party, treaty elements, alliance rules or the items of its packages.
#pragma once

#include <array>

#include "ui/reports/DC_Report_Simple.h"

class TDC_Alliance_Rules_List;
class TDC_Header_Bar;
class TDC_MultiLine_EditText;
class TDC_Selection_List;
class TDC_Treaty_Elements_List;
class TLog_Entry;
class TMessage_Package;
class TPolitics_Message_Values;

class TDC_Report_Message : public TDC_Report_Simple {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Message";
  static constexpr std::int32_t Message_Help_Section = 110;
  // The parameter list's row modes.
  enum TMode : std::uint8_t {
    No_Mode = 0,
    Systems = 14,
    Space_Objects = 19,
    Empires = 21,
    Packages = 25,
    Alliances = 28
  };

  TDC_Report_Message(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
  ~TDC_Report_Message() override;

  void Show_Route(const TReport_Route& route);
  void Show_Item(std::uint16_t empire_id, std::int32_t alliance_id, std::int32_t entry_number,
                 bool other_party, bool proposal);
  std::string Get_Background_File() override;
  void Position_Children() override;

  const TLog_Entry* Entry() const { return f_entry; }
  TMode Mode() const { return f_mode; }
  std::uint8_t Party_Kind() const { return f_party_kind; }
  std::int32_t Party_Id() const { return f_party_id; }
  TDC_Header_Bar& Header() const { return *f_header; }
  TDC_Selection_List& Parameters() const { return *f_parameters; }
  TDC_Alliance_Rules_List& Rules_List() const { return *f_rules; }
  TDC_Treaty_Elements_List& Treaty_List() const { return *f_treaty; }
  TDC_MultiLine_EditText& Message_Edit() const { return *f_text; }
  const TXDirectDrawSurface* Ship_Style() const { return f_ship_style.get(); }
  // Draws a parameter row as the list would: its area's left and top, its
  // text and its key.
  void Draw_Parameter_Row(std::int32_t left, std::int32_t top, const std::string& text,
                          const std::string& key);

 protected:
  void Draw_Contents() override;

 private:
  void Find_Entry(std::uint16_t empire_id, std::int32_t alliance_id, std::int32_t number);
  void Load_Party_Pictures();
  void Fill_Parameters(const TPolitics_Message_Values& values);
  void Add_Package(const TMessage_Package& package, int header, const std::string& number,
                   std::int32_t& running);
  void Take_Package_Sheets();
  void Draw_Empire_Party();
  void Draw_Alliance_Party();
  void Draw_Texts();

  std::uint8_t f_owner_kind = 0, f_party_kind = 0;
  std::int32_t f_owner_id = 0, f_party_id = 0;
  bool f_other_party = false, f_proposal = false, f_took_package_sheets = false;
  TMode f_mode = No_Mode;
  const TLog_Entry* f_entry = nullptr;
  const TPolitics_Message_Values* f_values = nullptr;
  std::unique_ptr<TXDirectDrawSurface> f_ship_style;
  std::unique_ptr<TDC_MultiLine_EditText> f_text;
  std::unique_ptr<TDC_Header_Bar> f_header;
  std::unique_ptr<TDC_Selection_List> f_parameters;
  std::unique_ptr<TDC_Alliance_Rules_List> f_rules;
  std::unique_ptr<TDC_Treaty_Elements_List> f_treaty;
};

// The positions (from 1) of a package's elements in the order the report
// lists them: by element name, equal names in element order.
std::vector<int> Message_Package_Order(const TMessage_Package& package);
