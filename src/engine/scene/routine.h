#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

/// What a routine waits for: `co_await Wait::Seconds(1);`
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Until };

  /// After the frame hooks of the next frame.
  static Wait NextFrame() { return {Kind::NextFrame}; }
  /// After this frame is drawn; after the next one, for a routine that is already there.
  static Wait EndOfFrame() { return {Kind::EndOfFrame}; }
  /// After the next physics step is simulated.
  static Wait PhysicsStep() { return {Kind::PhysicsStep}; }
  /// The three below are looked at after the frame hooks, from the next frame on.
  static Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
  static Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }
  /// Does not wait at all when the condition already holds.
  static Wait Until(std::function<bool()> condition) { return {Kind::Until, 0, std::move(condition)}; }

  Kind kind = Kind::NextFrame;
  float seconds = 0;
  std::function<bool()> condition;
};

/// Work that waits: a coroutine, started by Component::StartRoutine, that may `co_await` a Wait or
/// another Routine. Take parameters by value, and never write one as a lambda with captures: both
/// would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  /// Runs up to the next wait and gives it; null when the routine has ended. Throws what it throws.
  const Wait* Step();

 private:
  explicit Routine(Frame started) : frame(started) {}

  Frame frame;
};

struct Routine::promise_type {
  struct Pause {
    bool skip = false;

    bool await_ready() const noexcept { return skip; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }
  Pause await_transform(Wait next);
  Pause await_transform(Routine next);

  Wait wait;
  /// The routine that this one is waiting for, if any.
  Routine inner{nullptr};
  std::exception_ptr error;
};

/// Names one started routine. The default handle names none.
struct RoutineHandle {
  uint64_t id = 0;

  /// Whether it was ever given a routine, running or not.
  explicit operator bool() const { return id != 0; }
  bool IsRunning() const;
};
