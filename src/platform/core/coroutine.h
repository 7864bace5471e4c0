#pragma once
// The coroutine library under one name, `fl::coro`: the standard one where the library has it,
// the experimental one of older libraries (the web build's) otherwise. The compiler's support is
// the same; only the header and the namespace differ.
#if __has_include(<coroutine>)
#include <coroutine>
namespace fl::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace fl::coro
#else
#include <experimental/coroutine>
namespace fl::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace fl::coro
#endif
