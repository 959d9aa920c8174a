// The hand-over from the movement loop to the resolution of sector issues
// (sector damage, mines, space combat) after each phase. No issue is raised
// yet, so the phase closes at once.

#include "turn/Execordr_Loop.h"

void Resolve_Any_Sector_Issues(std::int32_t /*phase*/) {
  Sector_Issue_Wait_State = 0;
  Local_Movement_Completed_After_Combat();
}

void Resolve_Next_Sector_Issue() {
  Sector_Issue_Wait_State = 0;
  Local_Movement_Completed_After_Combat();
}
