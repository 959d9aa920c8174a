// What an empire or an alliance gains and pays through its treaties and an
// empire through its alliance: trade shares of incomes and tribute, per
// partner and, for an empire, summed over every partner.

#include <algorithm>
#include <cmath>

#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Politics.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"

namespace {

// An empire's first three production amounts; zeros when it does not exist.
TResource_Reals Empire_Income(int number, bool use_cached) {
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(number) : nullptr;
  TResource_Reals income{};
  if (!empire) return income;
  // Without a system list the ministers' cached totals are used even when use_cached is false, as
  // there is nothing to count from.
  const TFive_Reals production =
      use_cached || !System_List ? empire->Get_Ministers().Colony_Totals.Production
                                 : System_List->Get_Empire_Colony_Totals(number, false).Production;
  // Production holds five amounts; income.size() limits the copy to the leading three.
  std::copy_n(production.begin(), income.size(), income.begin());
  return income;
}

// The alliance's members' incomes but the one left out's; zeros without an
// alliance.
TResource_Reals Alliance_Income(const TAlliance_Obj* alliance, std::uint16_t left_out,
                                bool use_cached) {
  TResource_Reals income{};
  for (int n = 1; alliance && n <= alliance->Get_Member_Count(); ++n) {
    const std::uint16_t member = alliance->Get_Member_Id(n);
    // Callers that want every member pass 0, which matches no empire because empire numbers start
    // at 1.
    if (member == left_out) continue;
    const TResource_Reals amounts = Empire_Income(member, use_cached);
    for (std::size_t r = 0; r < income.size(); ++r) income[r] += amounts[r];
  }
  return income;
}

// Any kind other than alliance is read as an empire number. A partner that cannot be found yields
// zeros, so callers need no check of their own.
TResource_Reals Partner_Income(std::uint8_t kind, int id, bool use_cached) {
  if (kind != Political_Target_Alliance) return Empire_Income(id, use_cached);
  return Alliance_Income(Alliance_List ? Alliance_List->Get_Alliance(id) : nullptr, 0, use_cached);
}

// The percentage of the income, each amount cut toward zero; zeros for a
// percentage of 0 or less.
TResource_Reals Share_Of(double percent, const TResource_Reals& income) {
  TResource_Reals share{};
  if (percent <= 0) return share;
  // Each amount is cut by itself: 15 percent of 250 is 37.5 and gives 37. The fractions are not
  // carried over to another amount.
  for (std::size_t r = 0; r < share.size(); ++r) share[r] = std::trunc(percent / 100 * income[r]);
  return share;
}

// The plain sum serves only to compare two incomes in Trade_Share; it is not paid out.
double Total(const TResource_Reals& amounts) {
  return amounts[0] + amounts[1] + amounts[2];
}

// A trade percentage of the larger of the two incomes, the own one on a tie.
TResource_Reals Trade_Share(double percent, const TResource_Reals& own,
                            const TResource_Reals& partner) {
  // The totals pick one side, and all three amounts then come from it. With own 100, 0, 0 and
  // partner 40, 40, 40 the partner wins by 120 to 100, so 50 percent gives 20, 20, 20 and not 50,
  // 20, 20.
  return Share_Of(percent, Total(partner) > Total(own) ? partner : own);
}

}  // namespace

TResource_Reals TEmpire_Politics::Get_Trade_Share_Income(std::uint8_t kind, int id,
                                                         bool use_cached) const {
  const TAlliance_Obj* alliance = kind == Political_Target_Alliance && Alliance_List
                                      ? Alliance_List->Get_Alliance(id)
                                      : nullptr;
  const std::uint16_t own = m_empire.Id;
  // Membership takes precedence: for its own alliance the empire's share comes from the alliance
  // rules, and the trade percentage in the status is not consulted.
  if (alliance && alliance->Is_Member(own)) {
    const double growth = Game_Settings ? Game_Settings->Relation_Factor : 0;
    // The share grows with the time since joining until it meets the rules' limit. With a growth
    // of 0.5 and a date difference of 10 it is 5 percent, or the limit if that is lower. On the
    // joining date, or without game settings, it is 0 and Share_Of returns zeros.
    const double percent =
        std::min<double>(alliance->Get_Rules().Get_Trade_Share_Percent(),
                         (Current_Game_Date - alliance->Get_Member_Join_Date(own)) * growth);
    // The empire's own number is left out, so it gains nothing from its own income.
    return Share_Of(percent, Alliance_Income(alliance, own, use_cached));
  }
  const double percent = m_status.Get_Trade_Percent(kind, id);
  // Leaving early spares the two income lookups, which with use_cached off count colony totals
  // anew.
  if (percent <= 0) return {};
  return Trade_Share(percent, Empire_Income(own, use_cached), Partner_Income(kind, id, use_cached));
}

TResource_Reals TEmpire_Politics::Get_Tribute_Received(std::uint8_t kind, int id,
                                                       bool use_cached) const {
  const double percent = m_status.Get_Tribute_Received_Percent(kind, id);
  // The partner's income is the base, and it is fetched only when a percentage is set.
  return percent > 0 ? Share_Of(percent, Partner_Income(kind, id, use_cached)) : TResource_Reals{};
}

TResource_Reals TEmpire_Politics::Get_Tribute_Paid(std::uint8_t kind, int id,
                                                   bool use_cached) const {
  // The partner only selects the percentage; the base is this empire's income whoever receives the
  // tribute.
  const double percent = m_status.Get_Tribute_Paid_Percent(kind, id);
  return percent > 0 ? Share_Of(percent, Empire_Income(m_empire.Id, use_cached))
                     : TResource_Reals{};
}

// Runs one of the three per-partner methods, given as a member pointer, over all partners. The
// parts arrive already cut to whole amounts, so two shares of 37.5 add up to 74 and not 75.
TResource_Reals TEmpire_Politics::m_sum_over_partners(TPartner_Amounts amounts,
                                                      bool use_cached) const {
  TResource_Reals sum{};
  const auto add = [&](std::uint8_t kind, int id) {
    const TResource_Reals part = (this->*amounts)(kind, id, use_cached);
    for (std::size_t r = 0; r < sum.size(); ++r) sum[r] += part[r];
  };
  // The empire itself and numbers without an empire object are passed over. Alliances follow in
  // their own loop, and the empire's own alliance is among them, which is how its member share
  // enters the sum.
  for (int n = 1; Empire_List && n <= Empire_List->Count(); ++n)
    if (n != m_empire.Id && Empire_List->Get_Empire(n)) add(Political_Target_Empire, n);
  for (int id = 1; Alliance_List && id <= Alliance_List->Count(); ++id)
    if (Alliance_List->Get_Alliance(id)) add(Political_Target_Alliance, id);
  return sum;
}

TResource_Reals TEmpire_Politics::Sum_Trade_Share_Income(bool use_cached) const {
  return m_sum_over_partners(&TEmpire_Politics::Get_Trade_Share_Income, use_cached);
}

TResource_Reals TEmpire_Politics::Sum_Tribute_Received(bool use_cached) const {
  return m_sum_over_partners(&TEmpire_Politics::Get_Tribute_Received, use_cached);
}

TResource_Reals TEmpire_Politics::Sum_Tribute_Paid(bool use_cached) const {
  return m_sum_over_partners(&TEmpire_Politics::Get_Tribute_Paid, use_cached);
}

// The alliance counterpart compares the income of all its members with the partner's. It has no
// membership case: the status percentage alone decides.
TResource_Reals TAlliance_Obj::Get_Trade_Share_Income(std::uint8_t kind, int id,
                                                      bool use_cached) const {
  const double percent = m_status.Get_Trade_Percent(kind, id);
  if (percent <= 0) return {};
  return Trade_Share(percent, Alliance_Income(this, 0, use_cached),
                     Partner_Income(kind, id, use_cached));
}

// Tribute to the alliance is worked out as one amount from the partner's income; no division among
// the members happens here.
TResource_Reals TAlliance_Obj::Get_Tribute_Received(std::uint8_t kind, int id,
                                                    bool use_cached) const {
  const double percent = m_status.Get_Tribute_Received_Percent(kind, id);
  return percent > 0 ? Share_Of(percent, Partner_Income(kind, id, use_cached)) : TResource_Reals{};
}
