/*
 * Dispatches a message by comparing its name with the handler names a class listed, then calling
 * the matching member function with the std::any unpacked to its parameter type. The macro writes
 * two overrides, one that calls and one that only answers whether a handler exists; both ask the
 * base class when no name matches.
 */
#pragma once
// Named messages: each component type lists its handlers once, inside its class:
//   ENGINE_MESSAGES(MyScreen, engine::Behaviour, OnClick, OnBack)
// Handlers take no argument or one argument, passed as std::any by SendMessage and its kin.
#include <any>
#include <string_view>
#include <type_traits>

#include "engine/core/pp.h"

namespace engine {

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

namespace detail {
void ReportBadMessageArgument(std::string_view name);

template <class T, class R>
void CallMessage(T& self, R (T::*method)(), const std::any&) {
    (self.*method)();
}
template <class T, class R, class A>
void CallMessage(T& self, R (T::*method)(A), const std::any& arg) {
    using Value = std::remove_cvref_t<A>;
    // A handler with a parameter still runs when nothing was sent, if a default value can be
    // built: an int handler gets 0.
    if (!arg.has_value()) {
        if constexpr (std::is_default_constructible_v<Value>) {
            (self.*method)(Value{});
        } else {
            ReportBadMessageArgument("(missing argument)");
        }
        return;
    }
    // The stored type must match exactly, without conversion: an int sent to a float handler is
    // reported and the handler is not called.
    if (const Value* value = std::any_cast<Value>(&arg)) {
        (self.*method)(*value);
        return;
    }
    ReportBadMessageArgument(arg.type().name());
}
}  // namespace detail

}  // namespace engine

// Returns true even when the argument was refused, so a base handler of the same name is not
// tried.
#define ENGINE_MESSAGE_CASE_(Type, handler)                              \
    if (name == #handler) {                                              \
        ::engine::detail::CallMessage<Type>(*this, &Type::handler, arg); \
        return true;                                                     \
    }

#define ENGINE_MESSAGE_NAME_(Type, handler) \
    if (name == #handler) return true;

// Ends in a private section, so members declared after the macro are private until another access
// label.
#define ENGINE_MESSAGES(Type, Base, ...)                                       \
  public:                                                                      \
    bool ReceiveMessage(std::string_view name, const std::any& arg) override { \
        ENGINE_PP_FOR_EACH(ENGINE_MESSAGE_CASE_, Type, __VA_ARGS__)            \
        return Base::ReceiveMessage(name, arg);                                \
    }                                                                          \
    bool HandlesMessage(std::string_view name) const override {                \
        ENGINE_PP_FOR_EACH(ENGINE_MESSAGE_NAME_, Type, __VA_ARGS__)            \
        return Base::HandlesMessage(name);                                     \
    }                                                                          \
                                                                               \
  private:
