/*
 * Keeps a grid's texts in one string. Each cell is an offset and length into text_, and zellen_
 * stores the cells row by row. A changed text overwrites its old place if it fits and is appended
 * otherwise. The bytes left behind are counted in ungenutzt_ until verdichten copies the live
 * texts together. Offsets and lengths are 32 bits, so the buffer stays below 4 GiB.
 */
#include "basis/zellentabelle.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace verdalo {

Zellentabelle::Zellentabelle(std::size_t zeilen, std::size_t spalten)
    : zeilen_(zeilen), spalten_(spalten), zellen_(zeilen * spalten) {}

Zellentabelle& Zellentabelle::operator=(Zellentabelle&& t) noexcept {
    // A self-move would clear the table, so it returns at once.
    if (this == &t) return *this;
    zeilen_ = std::exchange(t.zeilen_, 0);
    spalten_ = std::exchange(t.spalten_, 0);
    text_ = std::move(t.text_);
    zellen_ = std::move(t.zellen_);
    ungenutzt_ = std::exchange(t.ungenutzt_, 0);
    // The source is cleared explicitly, as a moved-from string or vector is only in an unspecified
    // state.
    t.text_.clear();
    t.zellen_.clear();
    return *this;
}

Zellentabelle Zellentabelle::AusZeilen(const std::vector<std::vector<std::string>>& zeilen) {
    std::size_t spalten = 0;
    for (const auto& z : zeilen) spalten = std::max(spalten, z.size());
    Zellentabelle t(0, spalten);
    // One allocation holds the cells of all rows, since each row gets exactly `spalten` cells.
    t.zellen_.reserve(zeilen.size() * spalten);
    for (const auto& z : zeilen) t.zeileAnhaengen(z);
    return t;
}

std::string_view Zellentabelle::zelle(std::size_t zeile, std::size_t spalte) const {
    if (zeile >= zeilen_ || spalte >= spalten_) return {};
    const Bereich b = zellen_[zeile * spalten_ + spalte];
    return std::string_view(text_).substr(b.anfang, b.laenge);
}

Zellentabelle::Bereich Zellentabelle::ablegen(std::string_view text) {
    // An empty text takes no bytes; offset 0 with length 0 reads as empty from any buffer.
    if (text.empty()) return {};
    // Offsets are 32 bits, so a buffer that would grow beyond that throws.
    if (text_.size() + text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("Zellentabelle: zu viel Text");
    const Bereich b{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(text.size())};
    text_.append(text);
    return b;
}

void Zellentabelle::setzen(std::size_t zeile, std::size_t spalte, std::string_view text) {
    if (zeile >= zeilen_ || spalte >= spalten_) return;
    Bereich& b = zellen_[zeile * spalten_ + spalte];
    // For the same text nothing is written, so no dead bytes arise.
    if (std::string_view(text_).substr(b.anfang, b.laenge) == text) return;
    if (text.size() <= b.laenge) {
        // Fits where the old text stood.
        text_.replace(b.anfang, text.size(), text);
        // For example, "Miete" replaced by "Gas" writes three bytes in place and counts two as
        // unused.
        ungenutzt_ += b.laenge - text.size();
        b.laenge = static_cast<std::uint32_t>(text.size());
        return;
    }
    // The old text becomes dead in full, and the new one goes to the end of the buffer.
    ungenutzt_ += b.laenge;
    b = ablegen(text);
    // Many edits leave many dead texts behind: copy the live ones together now and then.
    if (ungenutzt_ > 4096 && ungenutzt_ > text_.size() / 2) verdichten();
}

template <typename Texte>
void Zellentabelle::anhaengen(const Texte& texte) {
    std::size_t c = 0;
    for (const auto& t : texte) {
        // Surplus texts are dropped and missing ones filled with empty cells. Every row thus keeps
        // exactly spalten_ cells, so zeile * spalten_ + spalte stays valid.
        if (c == spalten_) break;
        zellen_.push_back(ablegen(t));
        ++c;
    }
    zellen_.resize(zellen_.size() + (spalten_ - c));
    ++zeilen_;
}

void Zellentabelle::zeileAnhaengen(std::initializer_list<std::string_view> texte) { anhaengen(texte); }
void Zellentabelle::zeileAnhaengen(std::span<const std::string> texte) { anhaengen(texte); }
void Zellentabelle::leereZeileAnhaengen() { anhaengen(std::initializer_list<std::string_view>{}); }

void Zellentabelle::groesseAendern(std::size_t zeilen, std::size_t spalten) {
    // With the width unchanged, the row-major vector is simply cut or extended; cut cells count as
    // dead and new ones are empty.
    if (spalten == spalten_) {
        for (std::size_t i = zeilen * spalten; i < zellen_.size(); ++i) ungenutzt_ += zellen_[i].laenge;
        zellen_.resize(zeilen * spalten);
    } else {
        // A new width needs a new stride, so the cells are copied over and the bytes of lost cells
        // counted as dead.
        std::vector<Bereich> neu(zeilen * spalten);
        for (std::size_t r = 0; r < zeilen_; ++r)
            for (std::size_t c = 0; c < spalten_; ++c) {
                const Bereich b = zellen_[r * spalten_ + c];
                if (r < zeilen && c < spalten)
                    neu[r * spalten + c] = b;
                else
                    ungenutzt_ += b.laenge;
            }
        zellen_ = std::move(neu);
    }
    zeilen_ = zeilen;
    spalten_ = spalten;
}

void Zellentabelle::leeren(std::size_t ab) {
    // Rows from `ab` on are emptied; earlier rows keep their texts.
    for (std::size_t i = std::min(ab, zeilen_) * spalten_; i < zellen_.size(); ++i) {
        ungenutzt_ += zellen_[i].laenge;
        zellen_[i] = {};
    }
    // Emptying from row 0 leaves no live text, so the whole buffer can go.
    if (ab == 0) {
        text_.clear();
        ungenutzt_ = 0;
    }
}

void Zellentabelle::verdichten() {
    if (ungenutzt_ > 0) {
        std::string neu;
        neu.reserve(text_.size() - ungenutzt_);
        // Live texts are copied in cell order. Empty cells get an offset at the current end with
        // length 0.
        for (Bereich& b : zellen_) {
            const std::string_view t = std::string_view(text_).substr(b.anfang, b.laenge);
            b.anfang = static_cast<std::uint32_t>(neu.size());
            neu.append(t);
        }
        text_ = std::move(neu);
        ungenutzt_ = 0;
    }
    // This is reached even without dead bytes, so reserved capacity is always given back.
    text_.shrink_to_fit();
    zellen_.shrink_to_fit();
}

std::vector<std::string> Zellentabelle::zeile(std::size_t zeile) const {
    std::vector<std::string> z;
    for (std::size_t c = 0; c < spalten_; ++c) z.emplace_back(zelle(zeile, c));
    return z;
}

bool operator==(const Zellentabelle& a, const Zellentabelle& b) {
    // Texts are compared cell by cell, not buffers, so layout and dead bytes do not matter.
    if (a.zeilen_ != b.zeilen_ || a.spalten_ != b.spalten_) return false;
    for (std::size_t r = 0; r < a.zeilen_; ++r)
        for (std::size_t c = 0; c < a.spalten_; ++c)
            if (a.zelle(r, c) != b.zelle(r, c)) return false;
    return true;
}

}  // namespace verdalo
