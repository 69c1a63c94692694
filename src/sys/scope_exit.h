// Runs a function when the scope ends, however it ends: a button disabled while a handler runs is
// enabled again even when the handler fails with an error box.
#pragma once

#include <utility>

namespace sys {

template <class F>
class ScopeExit {
 public:
  explicit ScopeExit(F f) : f_(std::move(f)) {}
  ~ScopeExit() { f_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  F f_;
};

}  // namespace sys
