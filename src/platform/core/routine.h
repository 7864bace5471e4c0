#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Tick() {
//     ReduceHunger(1);
//     co_await WaitRealSeconds(1);
//     StartRoutine(Tick());
//   }
//
// A routine runs at once up to its first wait; later passes run in the routine phase of the
// frame in which the wait ends. It stops when its component's object is deactivated or destroyed.
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/coroutine.h"

namespace fl {

enum class WaitKind { Frame, GameSeconds, RealSeconds, Until };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::Frame;
    double until = 0;
    uint64_t suspendedFrame = 0;
    std::function<bool()> condition;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Handle to a running routine, for stopping it.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
void SuspendOn(Routine::promise_type& p, WaitKind kind, double seconds);
}

template <WaitKind Kind>
struct WaitAwaiter {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SuspendOn(h.promise(), Kind, seconds); }
  void await_resume() const noexcept {}
};

// Resumes in the next frame.
inline WaitAwaiter<WaitKind::Frame> WaitFrame() { return {}; }
// Game seconds follow the time scale: at scale 0 this never ends.
inline WaitAwaiter<WaitKind::GameSeconds> WaitSeconds(double seconds) { return {seconds}; }
// Real seconds ignore the time scale.
inline WaitAwaiter<WaitKind::RealSeconds> WaitRealSeconds(double seconds) { return {seconds}; }

// Resumes in the first later frame in which condition() holds (tested once per frame).
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    detail::SuspendOn(h.promise(), WaitKind::Until, 0);
    h.promise().condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};

}  // namespace fl
