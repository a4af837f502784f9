#pragma once
// The texts of a grid, rows by columns, in one buffer. A full account has tens of thousands
// of short cells; a string object each cost more memory than the texts themselves.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace verdalo {

class Zellentabelle {
public:
    Zellentabelle() = default;
    Zellentabelle(std::size_t zeilen, std::size_t spalten);
    // Rows of different lengths: the widest row gives the number of columns.
    static Zellentabelle AusZeilen(const std::vector<std::vector<std::string>>& zeilen);
    Zellentabelle(const Zellentabelle&) = default;
    Zellentabelle& operator=(const Zellentabelle&) = default;
    // What was moved away from is an empty table.
    Zellentabelle(Zellentabelle&& t) noexcept { *this = std::move(t); }
    Zellentabelle& operator=(Zellentabelle&& t) noexcept;

    std::size_t zeilen() const { return zeilen_; }
    std::size_t spalten() const { return spalten_; }
    bool empty() const { return zeilen_ == 0; }

    // Cells outside the table read as empty; writes to them are ignored.
    std::string_view zelle(std::size_t zeile, std::size_t spalte) const;
    void setzen(std::size_t zeile, std::size_t spalte, std::string_view text);

    // A row at the end; texts beyond the columns are dropped, missing ones stay empty.
    void zeileAnhaengen(std::initializer_list<std::string_view> texte);
    void zeileAnhaengen(std::span<const std::string> texte);
    void leereZeileAnhaengen();

    // Room for this many rows, to be filled without moving the table.
    void reservieren(std::size_t zeilen) { zellen_.reserve(zeilen * spalten_); }
    // Keeps every text that still has its row and column.
    void groesseAendern(std::size_t zeilen, std::size_t spalten);
    // Empties every cell from row `ab` on.
    void leeren(std::size_t ab = 0);
    // Gives back the room reserved for growing, once the table is complete.
    void verdichten();

    // A copy of one row's texts.
    std::vector<std::string> zeile(std::size_t zeile) const;
    friend bool operator==(const Zellentabelle& a, const Zellentabelle& b);

private:
    struct Bereich {
        std::uint32_t anfang = 0;
        std::uint32_t laenge = 0;
    };
    template <typename Texte>
    void anhaengen(const Texte& texte);
    Bereich ablegen(std::string_view text);

    std::size_t zeilen_ = 0;
    std::size_t spalten_ = 0;
    std::string text_;             // every cell's text, one after the other
    std::vector<Bereich> zellen_;  // row by row
    std::size_t ungenutzt_ = 0;    // bytes of texts since overwritten
};

}  // namespace verdalo
