#pragma once
// Points of the purge at which a test can stop the run (as a power cut or a
// kill would), to prove that the files are whole after the next start.
#include <functional>
#include <string_view>

namespace ft {

struct PurgeHooks {
  // Called at each point with its name; empty in a real run.
  std::function<void(std::string_view point)> reached;

  void Reached(std::string_view point) const {
    if (reached) reached(point);
  }
};

}  // namespace ft
