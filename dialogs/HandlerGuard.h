#pragma once
// The boundary of every event handler the program connects: an exception that escapes a
// handler is reported there (the general error report: an error box with a Russian text for
// the user, the exception's own text only in the log) and never unwinds into Qt, whose event
// code does not clean up on that path. TApplication::notify stays as the last net.
//
//   connect(button, &QPushButton::clicked, this, Guarded([this] { OkBtnClick(); }));

#include <QString>
#include <concepts>
#include <exception>
#include <functional>
#include <utility>

namespace eg {

// Where a report came from: a handler's own boundary, or the application's last net.
enum class THandlerReportOrigin { Boundary, Notify };

// The Russian text the general error report shows for an exception.
QString UserTextOf(const std::exception& e);

// The general error report of the exception being handled; call it from a catch block only.
// Logs the exception's own text and shows the user's text in an error box.
void ReportHandlerException(THandlerReportOrigin origin = THandlerReportOrigin::Boundary) noexcept;

// Runs fn; an exception escaping it is reported. Gives whether fn ended normally.
template <class Fn>
bool GuardedCall(Fn&& fn) noexcept {
  try {
    std::invoke(std::forward<Fn>(fn));
    return true;
  } catch (...) {
    ReportHandlerException();
    return false;
  }
}

// A slot that runs fn behind the boundary, for connect(). It takes the arguments fn takes,
// so Qt passes as many of the signal's arguments as fn wants.
template <class Fn>
auto Guarded(Fn fn) {
  return [fn = std::move(fn)](auto&&... args) -> void requires std::invocable<const Fn&, decltype(args)...> {
    GuardedCall([&] { std::invoke(fn, std::forward<decltype(args)>(args)...); });
  };
}

// The same for a member function of receiver.
template <class Receiver, class Member>
auto Guarded(Receiver* receiver, Member member) {
  return [ receiver, member ](auto&&... args) -> void requires std::invocable<Member, Receiver*, decltype(args)...> {
    GuardedCall([&] { std::invoke(member, receiver, std::forward<decltype(args)>(args)...); });
  };
}

namespace testing_only {
// Reports since the last reset, by origin.
struct THandlerReportCounts {
  int Boundary = 0;
  int Notify = 0;
};
THandlerReportCounts HandlerReportCounts();
void ResetHandlerReportCounts();
}  // namespace testing_only

}  // namespace eg
