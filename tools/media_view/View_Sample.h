// The interface samples of the viewer: each starts once the framework runs,
// draws a frame at a time from the viewer's idle handler and says when its
// own quit control was used.
#pragma once

#include <string>

class TXDirectX;

class TView_Sample {
 public:
  virtual ~TView_Sample() = default;
  // False (with a line on standard error) when the program folder lacks
  // what the sample needs.
  virtual bool Start(TXDirectX& dx, const std::string& program_folder) = 0;
  virtual void Frame(TXDirectX& dx) = 0;
  virtual bool Finished() const { return false; }
  virtual void Stop() = 0;
};
