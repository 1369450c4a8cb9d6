#pragma once
// C++20 coroutines under one name: g++ has <coroutine>, while the libc++ of the page's
// compiler still keeps them in <experimental/coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace pelbo::co {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace pelbo::co
#else
#include <experimental/coroutine>
// Every coroutine of the including file would be warned about the older header otherwise.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace pelbo::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace pelbo::co
#endif
