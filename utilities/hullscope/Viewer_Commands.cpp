// The command kinds, their arguments and their changes to the listed models.
#include "utilities/hullscope/Viewer_Commands.h"

#include <optional>
#include <vector>

#include "core/GameStringUtilities.h"

namespace {

// A text that is no number: the command stops and reports it.
struct TViewer_Bad_Number {
  // The word as the command held it after lower-casing, quoted in the message of
  // Viewer_Run_Command.
  std::string Text;
};

// One command and its names, which are searched for anywhere in the lower-cased text. The blank
// that ends most names belongs to the match: it keeps "changeengine " from being found in
// "changeengineradius 5".
struct TViewer_Command_Kind {
  const char* Long_Name;
  const char* Short_Name;  // null for none
  int Kind;
};

enum TViewer_Kind {
  Viewer_End_List,
  Viewer_List,
  Viewer_Change_Firing,
  Viewer_Change_Engine,
  Viewer_Change_Engine_Radius,
  Viewer_Change_Position,
  Viewer_Change_Scale,
  Viewer_Change_Radius
};

// Looked for in this order; the first found decides.
constexpr TViewer_Command_Kind Viewer_Kinds[] = {
    {"endlist", nullptr, Viewer_End_List},
    {"list ", nullptr, Viewer_List},
    {"changefiring ", "cf ", Viewer_Change_Firing},
    {"changeengine ", "ce ", Viewer_Change_Engine},
    {"changeengineradius ", "cer ", Viewer_Change_Engine_Radius},
    {"changepos ", "cp ", Viewer_Change_Position},
    {"changescale ", "cs ", Viewer_Change_Scale},
    {"changeradius ", "cr ", Viewer_Change_Radius}};

// A null part is never found, so a kind without a short name is matched by its long name.
bool Viewer_Contains(const std::string& text, const char* part) {
  return part && text.find(part) != std::string::npos;
}

// The arguments: with the short name in the command, the text after it
// (counted from the command's start); otherwise the text after the long name.
std::string Viewer_Argument_Text(const std::string& command, const TViewer_Command_Kind& kind) {
  // "cf 2 1 5.5" skips 3 characters and leaves "2 1 5.5"; "changefiring 2 1 5.5" skips 13 for the
  // same result.
  const std::size_t skip = Viewer_Contains(command, kind.Short_Name)
                               ? std::string(kind.Short_Name).size()
                               : std::string(kind.Long_Name).size();
  // substr throws when its start lies past the end, so a command no longer than the skip gives
  // empty arguments instead.
  return skip < command.size() ? command.substr(skip) : std::string();
}

std::vector<std::string> Viewer_Arguments(const std::string& text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    // Without a further blank find gives npos; min cuts it to the text's end, so the last word is
    // taken too.
    const std::size_t blank = std::min(text.find(' ', start), text.size());
    // Blanks in a row make empty pieces, which are dropped: "2  1" gives two words.
    if (const std::string word = Trim_Text(text.substr(start, blank - start)); !word.empty())
      words.push_back(word);
    start = blank + 1;
  }
  return words;
}

// A missing argument is passed on as empty text, so the callers need no count check.
std::string Viewer_Argument(const std::vector<std::string>& words, std::size_t n) {
  return n < words.size() ? words[n] : std::string();
}

int Viewer_Whole(const std::string& text) {
  const std::optional<std::int32_t> value = Try_Text_To_Int(text);
  // Throwing leaves the whole command at once; Viewer_Run_Command catches it and turns it into the
  // note.
  if (!value) throw TViewer_Bad_Number{text};
  return *value;
}

float Viewer_Real(const std::string& text) {
  const std::optional<double> value = Try_Text_To_Real(text);
  if (!value) throw TViewer_Bad_Number{text};
  return static_cast<float>(*value);
}

// The coordinate of the axis (1 x, 2 y, 3 z); null for another axis.
float* Viewer_Axis(D3DVECTOR& v, int axis) {
  switch (axis) {
    case 1:
      return &v.x;
    case 2:
      return &v.y;
    case 3:
      return &v.z;
    default:
      return nullptr;
  }
}

// Calls change for each model of the listed class that has an object; several models may share the
// class number, and none need match.
template <typename TChange>
void Viewer_Each_Listed(TViewer_State& state, TChange change) {
  for (TViewer_Model& model : state.Models)
    if (model.Class_Number == state.Listed_Class && model.Object) change(*model.Object);
}

void Viewer_Change_Firing_Point(TXFile_Object& model, int point, int axis, float value) {
  // Points count from 1 to the model's own count. A point outside that range is skipped without a
  // note, since the listed models may differ in their counts.
  if (point < 1 || point > model.Get_Firing_Point_Count()) return;
  if (float* coordinate = Viewer_Axis(model.f_firing_points[point].Position, axis))
    *coordinate = value;
}

void Viewer_Change_Engine_Point(TXFile_Object& model, int point, int axis, float value) {
  if (point < 1 || point > model.Get_Engine_Point_Count()) return;
  TXFile_Object_Engine_Point& engine = model.f_engine_points[point];
  // Axis 4 stands for the glow radius here. Viewer_Axis gives null for it, so the position stays
  // as it was.
  if (axis == 4) engine.Glow_Radius = value;
  if (float* coordinate = Viewer_Axis(engine.Position, axis)) *coordinate = value;
}

// Each case reads its numbers before it touches a model, so a bad number leaves the models
// unchanged.
void Viewer_Apply(TViewer_State& state, int kind, const std::vector<std::string>& words) {
  const auto word = [&](std::size_t n) { return Viewer_Argument(words, n); };
  switch (kind) {
    case Viewer_Change_Firing: {
      // "cf 2 3 1.5" sets the z coordinate of firing point 2 to 1.5.
      const int point = Viewer_Whole(word(0)), axis = Viewer_Whole(word(1));
      const float value = Viewer_Real(word(2));
      Viewer_Each_Listed(
          state, [&](TXFile_Object& m) { Viewer_Change_Firing_Point(m, point, axis, value); });
      break;
    }
    case Viewer_Change_Engine: {
      const int point = Viewer_Whole(word(0)), axis = Viewer_Whole(word(1));
      const float value = Viewer_Real(word(2));
      Viewer_Each_Listed(
          state, [&](TXFile_Object& m) { Viewer_Change_Engine_Point(m, point, axis, value); });
      break;
    }
    case Viewer_Change_Engine_Radius: {
      const float value = Viewer_Real(word(0));
      Viewer_Each_Listed(state, [&](TXFile_Object& m) {
        for (int p = 1; p <= m.Get_Engine_Point_Count(); ++p)
          m.f_engine_points[p].Glow_Radius = value;
      });
      break;
    }
    case Viewer_Change_Position: {
      // "cp 2 -4" sets the y of the starting offset to -4; an axis outside 1 to 3 changes nothing.
      const int axis = Viewer_Whole(word(0));
      const float value = Viewer_Real(word(1));
      Viewer_Each_Listed(state, [&](TXFile_Object& m) {
        if (float* coordinate = Viewer_Axis(m.f_starting_offset, axis)) *coordinate = value;
      });
      break;
    }
    case Viewer_Change_Scale: {
      const float value = Viewer_Real(word(0));
      // One value fills the three axes, so the scale stays uniform.
      Viewer_Each_Listed(state, [&](TXFile_Object& m) { m.f_scale = {value, value, value}; });
      break;
    }
    case Viewer_Change_Radius: {
      const float value = Viewer_Real(word(0));
      Viewer_Each_Listed(state, [&](TXFile_Object& m) { m.f_base_model_radius = value; });
      break;
    }
    default:
      break;
  }
}

}  // namespace

std::string Viewer_Run_Command(TViewer_State& state, const std::string& text) {
  // Lower-casing lets the names match in any case.
  const std::string command = Lower_Case_Text(text);
  try {
    for (const TViewer_Command_Kind& kind : Viewer_Kinds) {
      if (!Viewer_Contains(command, kind.Long_Name) && !Viewer_Contains(command, kind.Short_Name))
        continue;
      if (kind.Kind == Viewer_End_List) {
        // With 0 listed, later changes reach no model of another class number.
        state.Listed_Class = 0;
      } else if (kind.Kind == Viewer_List) {
        const std::size_t blank = command.find(' ');
        // Reads at most two characters after the first blank: "list 7" gives 7 and "list 12" gives
        // 12. A bad number throws before the assignment, so the class listed before stays.
        state.Listed_Class = Viewer_Whole(Trim_Text(command.substr(blank + 1, 2)));
      } else {
        Viewer_Apply(state, kind.Kind, Viewer_Arguments(Viewer_Argument_Text(command, kind)));
      }
      // The first kind found ends the search, even if the text holds another name as well.
      return {};
    }
  } catch (const TViewer_Bad_Number& bad) {
    return "not a number: \"" + bad.Text + "\"";
  }
  // Text that holds no known name changes nothing and returns the same empty note as a command
  // that worked.
  return {};
}
