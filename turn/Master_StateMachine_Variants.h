#pragma once

// The flows the master state machine hands its states to, one per kind of
// game. Each does the work of the states it knows and nothing for others.

#include <cstdint>

class TMaster_State_Machine;

// Players take turns (also a turn-based game passed between machines).
void Turn_Based_Execute_State(std::int32_t state, TMaster_State_Machine& machine);
void Begin_Human_Turn_Without_Login(TMaster_State_Machine& machine);

// Simultaneous orders, every human player at this machine.
void Same_Machine_Execute_State(std::int32_t state, TMaster_State_Machine& machine);
void Begin_Human_Turn_Same_Machine(TMaster_State_Machine& machine);

// Simultaneous orders, players at different machines exchanging files.
void Different_Machines_Execute_State(std::int32_t state, TMaster_State_Machine& machine);
void Begin_Human_Turn_Different_Machines(TMaster_State_Machine& machine);
void Different_Machines_Question_Answered(int tag);

// A network game: the lobbies carry the files between the machines.
void Network_Execute_State(std::int32_t state, TMaster_State_Machine& machine);
void Begin_Human_Turn_Network(TMaster_State_Machine& machine);
void Network_Question_Answered(int tag);
