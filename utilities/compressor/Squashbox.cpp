#include <FL/Fl.H>

#include "utilities/compressor/FrmMain.h"

int main() {
  Form1 = std::make_unique<TForm1>();
  Form1->show();
  const int Result = Fl::run();
  Form1.reset();
  return Result;
}
