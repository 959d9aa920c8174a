#pragma once

// The numbered interface functions by group: each group's file lists the
// numbers it answers with the routine each runs. A routine reads its
// arguments from the interface call frame and always sets a result; it is
// told the number it runs for, so one routine can serve several numbers.

#include <array>
#include <cstdint>
#include <span>

using TInterface_Routine = void (*)(std::int16_t number);

struct TInterface_Function {
  std::int16_t Number;
  TInterface_Routine Run;
};

// The highest function number the dispatch knows.
inline constexpr std::int16_t Interface_Function_Number_Maximum = 8003;

std::span<const TInterface_Function> Interface_Design_Functions();          // 1-36, 50-54
std::span<const TInterface_Function> Interface_Data_Functions();            // 100-904
std::span<const TInterface_Function> Interface_Object_Query_Functions();    // 300-495
std::span<const TInterface_Function> Interface_Object_Command_Functions();  // 439-488, 8000-8003
std::span<const TInterface_Function> Interface_Cargo_Functions();           // 452-468
std::span<const TInterface_Function> Interface_Planet_Functions();          // 500-525
std::span<const TInterface_Function> Interface_System_Functions();          // 700-722
std::span<const TInterface_Function> Interface_Queue_Functions();           // 800-855, 1700-1703
std::span<const TInterface_Function> Interface_Minister_Functions();        // 1100-1206
std::span<const TInterface_Function> Interface_Empire_Functions();          // 2002-2025
std::span<const TInterface_Function> Interface_Empire_Total_Functions();    // 2000, 2001, 2300-2315
std::span<const TInterface_Function> Interface_Research_Functions();        // 2100-2216
std::span<const TInterface_Function> Interface_Fleet_Functions();           // 2400-2430
std::span<const TInterface_Function> Interface_Diplomacy_Functions();       // 2500-2727
std::span<const TInterface_Function> Interface_AI_Data_Functions();         // 3000-5501
std::span<const TInterface_Function> Interface_Manipulation_Functions();    // 6000-6011
// Every group above, in that order: the whole set of numbered functions.
std::array<std::span<const TInterface_Function>, 16> Interface_Function_Groups();

// Frees what the design functions made during a run (the work design, the
// design name list, the empire's design ids, layouts a script loaded).
void Free_Design_Interface_State();
// Frees the counts of AI design types of the run.
void Free_AI_Type_Counts();
// Frees the AI data files scripts opened during the run.
void Free_Script_AI_Data_Files();
// Forgets the registered parallel sort lists (the lists belong to the script).
void Free_Parallel_Sort_Lists();
// Frees the message a script was composing; its id and text are cleared.
void Free_Pending_Message();
