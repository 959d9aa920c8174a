// The owner form of the framework's components and the component base that
// TXDirectX starts and stops: each component tells its kind, and the owner
// keeps its components (without owning them) in creation order.
#pragma once

#include <functional>
#include <string>
#include <vector>

class TXDirectX;
class TXComponent;

enum class TXComponent_Kind {
  SoundBuffer,
  Texture,
  XFile,
  DirectObject,
  Surface,
  FlexibleSurface,
  Palette,
  Clipper,
  Mouse,
  Keyboard,
  Joystick,
  Light,
};

enum class TXBorder_Style { Sizeable, None };
enum class TXWindow_State { Normal, Maximised, Minimised };

// The form that owns the framework: its window's placement and style, and
// the components made on it.
struct TXOwner_Form {
  std::string Name = "Frm_Main";
  int Left = 0, Top = 0, Width = 1024, Height = 768;
  TXBorder_Style Border = TXBorder_Style::Sizeable;
  bool Stay_On_Top = false;
  TXWindow_State Window_State = TXWindow_State::Normal;
  int Invalidate_Count = 0;  // how often the whole window was asked to repaint
  TXDirectX* DirectX = nullptr;
  std::vector<TXComponent*> Components;
  // The application's message box (text, caption, flags); answers the button.
  std::function<int(const std::string&, const std::string&, unsigned)> Message_Box;

  template <typename T>
  std::vector<T*> Components_Of() const {
    std::vector<T*> found;
    for (TXComponent* c : Components)
      if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    return found;
  }
};

class TXComponent {
 public:
  TXComponent(TXOwner_Form& owner, std::string name);
  virtual ~TXComponent();
  TXComponent(const TXComponent&) = delete;
  TXComponent& operator=(const TXComponent&) = delete;

  virtual TXComponent_Kind Kind() const = 0;
  virtual void Start(TXDirectX& directx) = 0;
  virtual void Stop() = 0;
  // Surfaces start with the framework only when this is set.
  virtual bool AutoStart() const { return true; }

  TXOwner_Form& Owner() const { return m_owner; }
  const std::string& Name() const { return m_name; }

 private:
  TXOwner_Form& m_owner;
  std::string m_name;
};
