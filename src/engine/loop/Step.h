#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct StepRecord;

// A delayed step: a coroutine that runs on the main thread and waits for time, frames,
// conditions or requests with co_await. A component starts it (Component::start) and it ends
// when it returns or when its component ends. A step can co_await another step, which then
// runs to its end before the caller goes on; an exception that ends the sub-step comes out of
// the caller's co_await. An exception that ends a step started by a component is logged.
//
// g++ 12 copies a braced aggregate or a capturing lambda built inside a co_await expression bit
// by bit and destroys both copies: build such arguments before the co_await
// (`FormRequest form { … }; co_await send(form);`), never as `co_await send(FormRequest { … })`.
class [[nodiscard]] Step {
public:
    struct promise_type {
        StepRecord *record = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr failure; // a sub-step's, handed to its caller

        Step get_return_object()
        {
            return Step(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept
        {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<>
                await_suspend(std::coroutine_handle<promise_type> h) noexcept
                {
                    if (auto next = h.promise().continuation)
                        return next;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept { }
            };
            return Final {};
        }
        void return_void() noexcept { }
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Step() = default;
    explicit Step(Handle h)
        : handle(h)
    {
    }
    Step(Step &&other) noexcept
        : handle(std::exchange(other.handle, {}))
    {
    }
    Step &operator=(Step &&other) noexcept
    {
        if (this != &other) {
            reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Step(const Step &) = delete;
    Step &operator=(const Step &) = delete;
    ~Step() { reset(); }

    bool valid() const { return bool(handle); }
    Handle release() { return std::exchange(handle, {}); }

    // co_await of a sub-step: it runs in the caller's place until it returns.
    auto operator co_await() &&noexcept
    {
        struct Awaiter {
            Handle child;
            bool await_ready() noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept
            {
                child.promise().record = parent.promise().record;
                child.promise().continuation = parent;
                return child;
            }
            void await_resume()
            {
                if (child && child.promise().failure)
                    std::rethrow_exception(std::exchange(child.promise().failure, {}));
            }
        };
        return Awaiter { handle };
    }

private:
    void reset()
    {
        if (handle)
            handle.destroy();
        handle = {};
    }
    Handle handle;
};

} // namespace engine
