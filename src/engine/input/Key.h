#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game reads. Escape is the back key on a desktop.
#define TV_KEYS(KEY)                                                                                                   \
    KEY(A)                                                                                                             \
    KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) KEY(N) KEY(O) KEY(P) KEY(Q)    \
        KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z) KEY(Alpha0) KEY(Alpha1) KEY(Alpha2) KEY(Alpha3) \
            KEY(Alpha4) KEY(Alpha5) KEY(Alpha6) KEY(Alpha7) KEY(Alpha8) KEY(Alpha9) KEY(Space) KEY(Return) KEY(Escape) \
                KEY(Backspace) KEY(Tab) KEY(LeftArrow) KEY(RightArrow) KEY(UpArrow) KEY(DownArrow)

enum class Key {
#define TV_KEY_ENUM(name) name,
    TV_KEYS(TV_KEY_ENUM)
#undef TV_KEY_ENUM
};

inline constexpr int KeyCount = static_cast<int>(Key::DownArrow) + 1;

// The key's name as scripted input writes it ("A", "Alpha1", "Escape").
std::string_view KeyName(Key key);
// The key of a name, letters in either case; nothing for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
