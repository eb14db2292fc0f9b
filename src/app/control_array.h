// A control array: N controls of one kind sharing a name and told apart by
// their index, "Command6(0)" to "Command6(5)".
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace talvenmoor {

template <typename T, std::size_t N>
class ControlArray {
public:
    explicit ControlArray(const std::string& name)
        : items_(make(name, std::make_index_sequence<N>{})) {}

    T& operator[](std::size_t index) { return items_[index]; }
    const T& operator[](std::size_t index) const { return items_[index]; }
    static constexpr std::size_t size() { return N; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    template <std::size_t... I>
    static std::array<T, N> make(const std::string& name, std::index_sequence<I...>) {
        return {T{name + "(" + std::to_string(I) + ")"}...};
    }

    std::array<T, N> items_;
};

}  // namespace talvenmoor
