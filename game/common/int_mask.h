#pragma once
// A 32-bit bit set. Bit indices wrap modulo 32 in the mathematical sense: 32 is bit 0, -1 is bit 31.
#include <cstdint>

struct IntMask {
    std::int32_t mask = 0;

    constexpr IntMask() = default;
    constexpr IntMask(std::int32_t i) : mask(i) {}
    constexpr operator std::int32_t() const { return mask; }

    constexpr bool operator[](int bit) const { return (Bits() & BitOf(bit)) != 0; }
    constexpr void Set(int bit, bool value) {
        const std::uint32_t bits = value ? (Bits() | BitOf(bit)) : (Bits() & ~BitOf(bit));
        mask = static_cast<std::int32_t>(bits);
    }

    // `m[bit] = value` writes through this.
    class BitRef {
      public:
        constexpr BitRef(IntMask& owner, int bit) : owner_(owner), bit_(bit) {}
        constexpr BitRef& operator=(bool value) {
            owner_.Set(bit_, value);
            return *this;
        }
        constexpr operator bool() const { return static_cast<const IntMask&>(owner_)[bit_]; }

      private:
        IntMask& owner_;
        int bit_;
    };
    constexpr BitRef operator[](int bit) { return BitRef(*this, bit); }

  private:
    // Unsigned arithmetic throughout: no shift of a negative count and no signed overflow.
    constexpr std::uint32_t Bits() const { return static_cast<std::uint32_t>(mask); }
    static constexpr std::uint32_t BitOf(int bit) {
        return std::uint32_t{1} << (static_cast<std::uint32_t>(bit) & 31u);
    }
};
