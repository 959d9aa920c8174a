#pragma once

#include <array>
#include <cstdint>

// The fixed numbers of the saved-file cipher. Every saved file depends on
// them: changing any value makes every file written before unreadable.
namespace Saved_File_Constants {

inline constexpr int Selector_Count = 11;  // selectors 0..10
inline constexpr int Cipher_Columns = 10;

// Added to the walk position of a key text once per piece, per selector.
extern const std::array<std::int32_t, Selector_Count> Selector_Steps;
// Walk position 1..10 (index 0..9) to the number of a key piece.
extern const std::array<std::int32_t, 10> Piece_Permutation;
// The piece used for a walk position below 0.
extern const char Fallback_Piece[];
// One row of cipher numbers per selector.
extern const std::array<std::array<std::uint32_t, Cipher_Columns>, Selector_Count> Cipher_Numbers;

}  // namespace Saved_File_Constants
