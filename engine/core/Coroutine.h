#pragma once
// The C++20 coroutine types under one name, glimbo::coro, whichever standard library builds
// the game: the desktop's has <coroutine>; the browser build's (emscripten's libc++ 14) has
// only <experimental/coroutine>, whose types work the same way for frame routines.
#if __has_include(<coroutine>)
#include <coroutine>
namespace glimbo::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace glimbo::coro
#else
#include <experimental/coroutine>
namespace glimbo::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace glimbo::coro
#endif
