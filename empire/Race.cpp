// Races: their values, pictures, traits, costs and records; the race list.

#include "empire/Race.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "core/Value_Streams.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_Societies.h"

// Keeps the races of a game, each with its texts, values and chosen traits, and the list that owns
// them. A race stores one byte per trait, and trait n takes its name, cost and abilities from
// trait n of the game data, so that data should be loaded before a race is constructed.
// TRace_Abilities joins the abilities of society and traits for queries about the race. List
// positions count from 1 and may be empty, which the list's saving and loading preserve.
std::unique_ptr<TRace_List> Race_List;

namespace {

const std::string Portrait_Suffix = "_race_portrait.bmp";
const std::string Large_Portrait_Suffix = "_race_largeportrait.jpg";
const std::string Small_Portraits_Suffix = "_race_smallportraits.bmp";

// The ability type of a race's combat bonus.
constexpr std::uint16_t Race_Combat_Ability = 8;
// The most races a stored list may hold: its count is a word.
constexpr std::int32_t Race_Count_Maximum = 65535;
// The shortest stored race: a word, eight texts and the values after them.
constexpr std::uint64_t Smallest_Race_Bytes = 20;

// Traits 1..count of the game data, at most as many as a race can count.
int Usable_Trait_Count(const TRace& race) {
  // A loaded race takes its trait count from the stream, so it can differ from the game data. With
  // 10 stored traits and 8 in the data, only 1 to 8 are used.
  return std::min({race.Trait_Count(), Racial_Trait_Count, Racial_Trait_Maximum});
}

// The trait when the race has chosen it.
TRacial_Trait* Chosen_Trait(const TRace& race, int n) {
  // Null means either not chosen or unknown to the game data, so callers need just one test.
  return race.Get_Trait(n) != 0 ? Get_Racial_Trait(n) : nullptr;
}

// The amount times the three cost factors of the set (0 A, 1 B, 2 C), each
// truncated and then raised by percent; zeros without game settings.
void Population_Costs(int set, std::int32_t amount, TRace_Cost_Amounts& costs,
                      std::int32_t percent) {
  // Cleared before the settings are tested, so the caller gets zeros and never old amounts.
  costs.fill(0);
  if (!Game_Settings) return;
  const TGame_Settings& g = *Game_Settings;
  // Three sets of three in a row: set 0 uses factors 1 to 3, set 1 uses 4 to 6 and set 2 uses 7 to
  // 9.
  const float factors[9] = {g.Race_Factor_1, g.Race_Factor_2, g.Race_Factor_3,
                            g.Race_Factor_4, g.Race_Factor_5, g.Race_Factor_6,
                            g.Race_Factor_7, g.Race_Factor_8, g.Race_Factor_9};
  for (std::size_t n = 0; n < costs.size(); ++n) {
    const auto cost =
        static_cast<std::int32_t>(static_cast<double>(amount) * factors[set * 3 + int(n)]);
    // Both steps cut off the fraction, so their order matters. Amount 15 at factor 0.5 gives 7,
    // and 50 percent more gives 10, while one calculation without the first cut would give 11.
    costs[n] = static_cast<std::int32_t>(static_cast<double>(cost) * (percent + 100) / 100);
  }
}

}  // namespace

// The lower limit of 0 keeps a negative count from turning into a huge unsigned size. All traits
// start as not chosen.
TRace::TRace() : m_traits(static_cast<std::size_t>(std::max(Racial_Trait_Count, 0))) {
  if (!Game_Settings) return;
  Growth_Value = Game_Settings->Race_Value_1;
  Migration_Value = Game_Settings->Race_Value_2;
}

void TRace::Assign(const TRace& other, std::uint16_t id) {
  Name = other.Name;
  Plural_Name = other.Plural_Name;
  Physical_Type_Text = other.Physical_Type_Text;
  Picture_Name = other.Picture_Name;
  Large_Portrait_Name = other.Large_Portrait_Name;
  Small_Portraits_Name = other.Small_Portraits_Name;
  Biology_Description = other.Biology_Description;
  Society_Description = other.Society_Description;
  Society_Type = other.Society_Type;
  Atmosphere = other.Atmosphere;
  Physical_Type = other.Physical_Type;
  Growth_Value = other.Growth_Value;
  Migration_Value = other.Migration_Value;
  // This race keeps its own number of traits. If it has 10 and the other has 6, the first 6 are
  // copied and 7 to 10 stay as they were.
  const std::size_t copied = std::min(m_traits.size(), other.m_traits.size());
  std::copy_n(other.m_traits.begin(), copied, m_traits.begin());
  // The id comes from the caller and not from the other race, which lets a list give its copy an
  // id of its own.
  Id = id;
}

bool TRace::Save(TWriter& writer, bool partial) const {
  // A partial save writes nothing for the race, and a partial load reads nothing, so both sides
  // must use the same setting.
  if (partial) return true;
  Stream_Write_Word(writer, Id);
  for (const std::string* text :
       {&Name, &Plural_Name, &Physical_Type_Text, &Picture_Name, &Large_Portrait_Name,
        &Small_Portraits_Name, &Biology_Description, &Society_Description})
    Stream_Write_Text(writer, *text);
  Stream_Write_Word(writer, Society_Type);
  Stream_Write_Word(writer, Atmosphere);
  Stream_Write_Word(writer, Physical_Type);
  Stream_Write_Longint(writer, Growth_Value);
  Stream_Write_Longint(writer, Migration_Value);
  // The number of traits is stored with them, because the game data at loading time may have
  // another number.
  Stream_Write_Word(writer, static_cast<std::uint16_t>(m_traits.size()));
  for (const std::uint8_t trait : m_traits) Stream_Write_Boolean(writer, trait != 0);
  return true;
}

bool TRace::Load(TReader& reader, bool partial) {
  if (partial) return true;
  try {
    Id = Stream_Read_Word(reader);
    // The texts must be read in the order in which Save writes them, as nothing in the stream
    // tells one from another.
    for (std::string* text :
         {&Name, &Plural_Name, &Physical_Type_Text, &Picture_Name, &Large_Portrait_Name,
          &Small_Portraits_Name, &Biology_Description, &Society_Description})
      *text = Stream_Read_Text(reader);
    Society_Type = Stream_Read_Word(reader);
    // Stored as a word but kept as a byte, as is the physical type below.
    Atmosphere = static_cast<std::uint8_t>(Stream_Read_Word(reader));
    Physical_Type = static_cast<std::uint8_t>(Stream_Read_Word(reader));
    Growth_Value = Stream_Read_Longint(reader);
    Migration_Value = Stream_Read_Longint(reader);
    const std::uint16_t count = Stream_Read_Word(reader);
    // Every trait takes up space in the stream, so a count above the bytes left cannot be right.
    // It is refused before memory is set aside for it.
    if (count > reader.Bytes_Left()) return false;
    // Read into a separate vector, so a failure in the middle leaves the old traits whole. The
    // fields above have been replaced by then.
    std::vector<std::uint8_t> traits(count);
    for (std::uint8_t& trait : traits) trait = Stream_Read_Boolean(reader) ? 1 : 0;
    m_traits = std::move(traits);
    return true;
  } catch (const EGame_Error&) {
    return false;
  }
}

void TRace::Set_Names(const std::string& name, const std::string& plural) {
  Name = name;
  Plural_Name = plural;
}

void TRace::Set_Picture_Name(const std::string& folder, const std::string& file) {
  Picture_Name = folder + "\\" + file;
  // The other two names are derived by swapping the ending: "Abc\Abc_race_portrait.bmp" leads to
  // "Abc\Abc_race_largeportrait.jpg". Upper and lower case do not matter for the match.
  Large_Portrait_Name =
      Replace_Text(Picture_Name, Portrait_Suffix, Large_Portrait_Suffix, Replace_Ignore_Case);
  Small_Portraits_Name =
      Replace_Text(Picture_Name, Portrait_Suffix, Small_Portraits_Suffix, Replace_Ignore_Case);
}

std::string TRace::m_picture_in_form(const std::string& stored, int form) const {
  switch (form) {
    case 1:
      // Without a backslash find_last_of gives npos, and adding 1 wraps round to 0, so the whole
      // text is returned.
      return stored.substr(stored.find_last_of('\\') + 1);
    case 3:
      return stored;
    case 2:
    case 4: {
      // Forms 2 and 4 both need the path settings. Form 4 first builds the path of form 2 and then
      // makes it relative.
      if (!Path_Settings) return {};
      const std::string path = Path_Settings->Get_Empire_Folder_File(stored);
      return form == 2 ? path : Path_Settings->Make_Relative_Path(path);
    }
    default:
      return {};
  }
}

std::string TRace::Get_Picture_File(int form) const {
  return m_picture_in_form(Picture_Name, form);
}

std::string TRace::Get_Large_Portrait_File(int form) const {
  return m_picture_in_form(Large_Portrait_Name, form);
}

std::string TRace::Get_Small_Portraits_File(int form) const {
  return m_picture_in_form(Small_Portraits_Name, form);
}

std::string TRace::Get_Society_Name() const {
  const TSociety_Type* society = Get_Society_Type(Society_Type);
  return society ? society->Name : std::string();
}

// Physical type 0 counts as none and gives an empty text, as does a missing table; the atmosphere
// below works the same way.
std::string TRace::Get_Physical_Type_Name() const {
  return Planet_Physical_Types && Physical_Type != 0
             ? Planet_Physical_Types->Get_Name(Physical_Type)
             : std::string();
}

std::string TRace::Get_Atmosphere_Name() const {
  return Atmosphere_Types && Atmosphere != 0 ? Atmosphere_Types->Get_Name(Atmosphere)
                                             : std::string();
}

void TRace::Clear_Traits() {
  std::fill(m_traits.begin(), m_traits.end(), 0);
}

void TRace::Set_Trait(std::int32_t index, std::uint8_t value) {
  // Trait 1 is stored at index 0. A number outside the race's traits is ignored without notice.
  if (index >= 1 && index <= Trait_Count()) m_traits[index - 1] = value;
}

std::uint8_t TRace::Get_Trait(std::int32_t index) const {
  return index >= 1 && index <= Trait_Count() ? m_traits[index - 1] : 0;
}

bool TRace::Trait_Allowed(std::int32_t index) const {
  if (index < 1 || index > Trait_Count()) return false;
  TRacial_Trait* trait = Get_Racial_Trait(index);
  // Only the race is handed to the requirements; the other arguments stay null or 0.
  return trait && trait->Requirements.Evaluate_Availability(nullptr, this, nullptr, 0);
}

bool TRace::Has_Trait_Named(const std::string& name) const {
  for (int n = 1; n <= Usable_Trait_Count(*this); ++n)
    if (const TRacial_Trait* trait = Chosen_Trait(*this, n);
        trait && Compare_Text_No_Case(trait->Name, name) == 0)
      return true;
  return false;
}

std::int32_t TRace::Get_Traits_Cost() const {
  std::int32_t cost = 0;
  for (int n = 1; n <= Usable_Trait_Count(*this); ++n)
    if (const TRacial_Trait* trait = Chosen_Trait(*this, n)) cost += trait->Cost;
  return cost;
}

bool TRace::Buy_Trait(std::int32_t index, std::int32_t budget) {
  const TRacial_Trait* trait = Get_Racial_Trait(index);
  // A cost equal to the points left is accepted: with 30 left, a trait for 30 can be bought and
  // one for 31 cannot. The requirements play no part here; Trait_Allowed answers for those.
  if (!trait || index > Trait_Count() || Get_Traits_Points_Left(budget) < trait->Cost) return false;
  Set_Trait(index, 1);
  return true;
}

std::int32_t TRace::Get_Traits_Ability_Count() const {
  std::int32_t count = 0;
  for (int n = 1; n <= Usable_Trait_Count(*this); ++n)
    if (const TRacial_Trait* trait = Chosen_Trait(*this, n)) count += trait->Abilities.Count();
  return count;
}

float TRace::Get_Combat_Value() {
  // Without game settings the bonus is 0, and the race's abilities alone make up the value.
  const float bonus = Game_Settings ? Game_Settings->Combat_Value_393 : 0.0f;
  return m_abilities.Get_Ability_Total(0, Race_Combat_Ability, 1, 0) + bonus;
}

void TRace::Get_Population_Costs_A(std::int32_t amount, TRace_Cost_Amounts& costs,
                                   std::int32_t percent) {
  Population_Costs(0, amount, costs, percent);
}

void TRace::Get_Population_Costs_B(std::int32_t amount, TRace_Cost_Amounts& costs,
                                   std::int32_t percent) {
  Population_Costs(1, amount, costs, percent);
}

void TRace::Get_Population_Costs_C(std::int32_t amount, TRace_Cost_Amounts& costs,
                                   std::int32_t percent) {
  Population_Costs(2, amount, costs, percent);
}

// The society's abilities come before those of the traits. An unknown society type simply adds
// none.
void TRace_Abilities::Collect_Abilities(const TAbility_Query& query) {
  if (TSociety_Type* society = Get_Society_Type(m_race.Society_Type))
    society->Abilities.Collect_Abilities(query);
  for (int n = 1; n <= Usable_Trait_Count(m_race); ++n)
    if (TRacial_Trait* trait = Chosen_Trait(m_race, n)) trait->Abilities.Collect_Abilities(query);
}

std::int32_t TRace_Abilities::Get_Ability_Count() const {
  const TSociety_Type* society = Get_Society_Type(m_race.Society_Type);
  // Has to count the same sources that Collect_Abilities walks. A society with 2 abilities and two
  // chosen traits with 3 and 1 give 6.
  return (society ? society->Abilities.Count() : 0) + m_race.Get_Traits_Ability_Count();
}

// ---- The race list ----

void TRace_List::Set_Count(int n) {
  // Growing adds empty slots, not new races; shrinking destroys the races in the slots cut off. A
  // negative number empties the list.
  m_items.resize(static_cast<std::size_t>(std::max(n, 0)));
}

// Searches from the end, so of two races with the same id the later one is found.
// Get_Index_Of_Race searches the same way, which keeps their answers in agreement.
TRace* TRace_List::Get_Race(int id) const {
  for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
    if (*it && (*it)->Id == id) return it->get();
  return nullptr;
}

// Null can also mean an empty slot within the range, so a valid position is no promise of a race.
TRace* TRace_List::Get_Race_By_Index(int index) const {
  if (index < 1 || index > Count()) return nullptr;
  return m_items[static_cast<std::size_t>(index - 1)].get();
}

int TRace_List::Get_Index_Of_Race(int id) const {
  for (int n = Count(); n >= 1; --n)
    if (const TRace* race = Get_Race_By_Index(n); race && race->Id == id) return n;
  // Positions count from 1, so 0 is free to mean not found.
  return 0;
}

int TRace_List::Add_Race_Copy(const TRace& race) {
  m_items.push_back(std::make_unique<TRace>());
  // The slot is added first, so Count already includes it and the new id equals the new position:
  // a copy added to a list of 4 gets id 5.
  m_items.back()->Assign(race, static_cast<std::uint16_t>(Count()));
  return Count();
}

void TRace_List::Remove_Race(int index) {
  if (index < 1 || index > Count()) return;
  // The slot itself stays unless it is the last, so the positions of the other races do not move.
  // Removing race 2 of 4 leaves a count of 4 with slot 2 empty; removing race 4 leaves a count of
  // 3. Pointers to the removed race are no longer valid.
  m_items[static_cast<std::size_t>(index - 1)].reset();
  if (index == Count()) m_items.pop_back();
}

bool TRace_List::Save(TWriter& writer, bool partial) const {
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Count()));
  bool whole = true;
  for (const auto& race : m_items) {
    // After a race has failed to save, the remaining slots are passed over and the result is
    // false.
    if (!whole) continue;
    // Each slot gets a flag, so empty ones come back empty at the same position. The flags are
    // written in a partial save as well.
    Stream_Write_Boolean(writer, race != nullptr);
    if (race) whole = race->Save(writer, partial);
  }
  return whole;
}

bool TRace_List::Load(TReader& reader, bool partial) {
  // Filled on the side, so that each failure below leaves the present list untouched.
  std::vector<std::unique_ptr<TRace>> items;
  try {
    const std::int32_t count = Stream_Read_Word(reader);
    // Each slot has at least its flag in the stream, so a count above the bytes left is refused
    // before the slots are made.
    if (count > Race_Count_Maximum || std::uint64_t(count) > reader.Bytes_Left()) return false;
    items.resize(static_cast<std::size_t>(count));
    for (auto& item : items) {
      if (!Stream_Read_Boolean(reader)) continue;
      // Checked before the race is created. A partial stream holds nothing after the flag, so the
      // test would wrongly refuse it.
      if (!partial && reader.Bytes_Left() < Smallest_Race_Bytes) return false;
      item = std::make_unique<TRace>();
      if (!item->Load(reader, partial)) return false;
    }
  } catch (const EGame_Error&) {
    return false;
  }
  // The former races are destroyed here, so pointers taken from the list earlier must not be used
  // after a successful load.
  m_items = std::move(items);
  return true;
}
