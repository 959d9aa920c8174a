// The two read-only lists of a diplomatic agreement: TDC_Alliance_Rules_List
// shows an alliance's name, flag and every rule switched on with its
// explanation; TDC_Treaty_Elements_List a treaty's name and every element
// switched on, or a list of proposals with the proposer's picture and name.
// Each line's text is its kind as a number and its key the rule or element
// number; both draw straight onto the back buffer's canvas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_List.h"

class TAlliance_Rules;
class TTreaty_Elements;
class TXDirectDrawSurface;

class TDC_Alliance_Rules_List : public TDC_List {
 public:
  static constexpr std::int32_t Title_Font = 8, Body_Font = 32;
  static constexpr const char* Flag_Surface_Name =
      "TDC_Alliance_Rules_List_f_srf_alliance_logo_bitmap";

  TDC_Alliance_Rules_List(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Alliance_Rules_List() override;

  void Show_Rules(const TAlliance_Rules* rules);
  bool Load_Surfaces() override;

  const TAlliance_Rules* f_rules = nullptr;
  std::unique_ptr<TXDirectDrawSurface> f_srf_alliance_logo_bitmap;

 private:
  void Make_Flag_Surface();
  void Draw_Rules_Line(std::int32_t kind, std::int32_t number, std::int32_t left, std::int32_t top,
                       std::int32_t width, std::int32_t height);
};

class TDC_Treaty_Elements_List : public TDC_List {
 public:
  static constexpr std::int32_t Title_Font = 8, Body_Font = 32;
  struct TProposal {
    std::int32_t Proposer_Kind = 0;  // 1 empire, 2 alliance
    std::int32_t Proposer_Id = 0;
    std::string Text;
    std::uint32_t Color = 0;
    const TTreaty_Elements* Treaty = nullptr;
  };

  TDC_Treaty_Elements_List(TXDirectX* direct_x, THost_Form* main_form);

  void Clear_Items() override;
  void Show_Treaty(const TTreaty_Elements* treaty);
  void Add_Proposal(std::int32_t proposer_kind, std::int32_t proposer_id, const std::string& text,
                    std::uint32_t colour, const TTreaty_Elements* treaty);

  const TTreaty_Elements* f_treaty = nullptr;
  std::vector<TProposal> f_proposals;          // proposal n at n - 1
  std::vector<std::int32_t> f_item_proposals;  // per item 1..count, 0 for none

 private:
  void Draw_Treaty_Line(std::int32_t item, std::int32_t kind, std::int32_t number,
                        std::int32_t left, std::int32_t top, std::int32_t width,
                        std::int32_t height);
  void Draw_Proposal(const TProposal& proposal, std::int32_t left, std::int32_t top,
                     std::int32_t width);
};
