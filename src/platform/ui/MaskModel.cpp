#include "MaskModel.h"

#include <algorithm>

namespace tw::ui {

namespace {
bool isPlaceholderChar(QChar c) {
    switch (c.unicode()) {
    case '#': case '9': case 'C': case '&': case 'A': case 'a': case '?': return true;
    default: return false;
    }
}
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
}  // namespace

void MaskModel::setMask(const QString& mask) {
    mask_ = mask;
    slots_.clear();
    plain_.clear();
    Case letterCase = Case::Keep;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == QLatin1Char('>')) { letterCase = Case::Upper; continue; }
        if (c == QLatin1Char('<')) { letterCase = Case::Lower; continue; }
        Slot s;
        s.letterCase = letterCase;
        if (c == QLatin1Char('\\') && i + 1 < mask.size()) {
            s.literal = true;
            s.ch = mask[++i];
        } else {
            s.literal = !isPlaceholderChar(c);
            s.ch = c;
        }
        slots_.push_back(s);
    }
}

void MaskModel::setMaxLength(int n) {
    maxLength_ = std::max(0, n);
    if (maxLength_ > 0 && plain_.size() > maxLength_) plain_.truncate(maxLength_);
}

int MaskModel::length() const { return hasMask() ? int(slots_.size()) : int(plain_.size()); }

bool MaskModel::fits(const Slot& s, QChar ch) const {
    if (s.literal || !ch.isPrint()) return false;
    const bool blank = ch == QLatin1Char(' ');
    switch (s.ch.unicode()) {
    case '#': return isAsciiDigit(ch);
    case '9': return isAsciiDigit(ch) || blank;
    case 'C': case '&': return true;
    case 'A': return ch.isLetterOrNumber();
    case 'a': return ch.isLetterOrNumber() || blank;
    case '?': return ch.isLetter();
    default: return false;
    }
}

bool MaskModel::required(const Slot& s) {
    switch (s.ch.unicode()) {
    case '#': case '&': case 'A': case '?': return true;
    default: return false;
    }
}

QChar MaskModel::convert(const Slot& s, QChar ch) {
    switch (s.letterCase) {
    case Case::Upper: return ch.toUpper();
    case Case::Lower: return ch.toLower();
    case Case::Keep: break;
    }
    return ch;
}

std::vector<int> MaskModel::placeholders() const {
    std::vector<int> ph;
    for (int i = 0; i < int(slots_.size()); ++i)
        if (!slots_[size_t(i)].literal) ph.push_back(i);
    return ph;
}

int MaskModel::placeholderIndexAtOrAfter(const std::vector<int>& ph, int pos) const {
    return int(std::lower_bound(ph.begin(), ph.end(), pos) - ph.begin());
}

int MaskModel::groupEnd(const std::vector<int>& ph, int i) {
    int e = i + 1;
    while (e < int(ph.size()) && ph[size_t(e)] == ph[size_t(e - 1)] + 1) ++e;
    return e;
}

int MaskModel::skipLiterals(int pos) const {
    pos = std::clamp(pos, 0, length());
    while (pos < int(slots_.size()) && slots_[size_t(pos)].literal) ++pos;
    return pos;
}

int MaskModel::typedEnd() const {
    if (!hasMask()) return int(plain_.size());
    int last = -1;
    for (int i = 0; i < int(slots_.size()); ++i)
        if (!slots_[size_t(i)].literal && slots_[size_t(i)].value) last = i;
    return last + 1;
}

int MaskModel::contentEnd() const { return skipLiterals(hasMask() ? typedEnd() : 0); }

// ---- Contents ----

void MaskModel::clear() {
    plain_.clear();
    for (Slot& s : slots_) s.value.reset();
}

void MaskModel::setStoredValue(const QString& value) {
    if (!hasMask()) {
        plain_ = maxLength_ > 0 ? value.left(maxLength_) : value;
        return;
    }
    clear();
    int k = 0;
    for (Slot& s : slots_) {
        if (s.literal) continue;
        if (k >= value.size()) break;
        const QChar ch = value[k++];
        if (fits(s, ch)) s.value = convert(s, ch);
    }
}

void MaskModel::setText(const QString& text) {
    if (!hasMask()) {
        setStoredValue(text);
        return;
    }
    clear();
    size_t pos = 0;
    for (QChar ch : text) {
        while (pos < slots_.size() && slots_[pos].literal && slots_[pos].ch != ch) ++pos;
        if (pos >= slots_.size()) break;
        Slot& s = slots_[pos++];
        if (s.literal) continue;  // the literal itself, in its place
        if (ch != prompt_ && fits(s, ch)) s.value = convert(s, ch);
    }
}

QString MaskModel::text() const {
    if (!hasMask()) return plain_;
    QString t;
    t.reserve(int(slots_.size()));
    for (const Slot& s : slots_) t += s.literal ? s.ch : s.value.value_or(prompt_);
    return t;
}

QString MaskModel::textWithBlanks() const {
    if (!hasMask()) return plain_;
    QString t;
    t.reserve(int(slots_.size()));
    for (const Slot& s : slots_) t += s.literal ? s.ch : s.value.value_or(QLatin1Char(' '));
    return t;
}

QString MaskModel::clipText() const {
    if (!hasMask()) return plain_;
    QString t;
    int keep = 0;  // length up to the last typed character
    for (const Slot& s : slots_) {
        if (s.literal) continue;
        t += s.value.value_or(QLatin1Char(' '));
        if (s.value) keep = int(t.size());
    }
    t.truncate(keep);
    return t;
}

QString MaskModel::displayText() const {
    if (password_.isNull()) return text();
    if (!hasMask()) return QString(plain_.size(), password_);
    QString t;
    for (const Slot& s : slots_) t += s.literal ? s.ch : (s.value ? password_ : prompt_);
    return t;
}

bool MaskModel::isEmpty() const {
    if (!hasMask()) return plain_.isEmpty();
    return std::none_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.value.has_value(); });
}

bool MaskModel::isComplete() const {
    return std::all_of(slots_.begin(), slots_.end(),
                       [](const Slot& s) { return s.literal || !required(s) || s.value.has_value(); });
}

// ---- Editing ----

std::optional<int> MaskModel::typeChar(int pos, QChar ch, bool overwrite) {
    if (!ch.isPrint()) return std::nullopt;
    pos = std::clamp(pos, 0, length());
    if (!hasMask()) {
        if (overwrite && pos < plain_.size()) {
            plain_[pos] = ch;
        } else {
            if (maxLength_ > 0 && plain_.size() >= maxLength_) return std::nullopt;
            plain_.insert(pos, ch);
        }
        return pos + 1;
    }
    pos = std::min(pos, contentEnd());

    // A literal typed where it stands, or just passed, only steps over it.
    for (int j = pos; j < int(slots_.size()) && slots_[size_t(j)].literal; ++j)
        if (slots_[size_t(j)].ch == ch) return skipLiterals(pos);
    for (int j = pos - 1; j >= 0 && slots_[size_t(j)].literal; --j)
        if (slots_[size_t(j)].ch == ch) return pos;

    const std::vector<int> ph = placeholders();
    const int a = placeholderIndexAtOrAfter(ph, pos);
    if (a >= int(ph.size())) return std::nullopt;
    Slot& target = slots_[size_t(ph[size_t(a)])];
    if (!fits(target, ch)) return std::nullopt;

    if (!overwrite && target.value) {
        // Push the rest of the group right, into its next unfilled position.
        const int end = groupEnd(ph, a);
        int gap = a + 1;
        while (gap < end && slots_[size_t(ph[size_t(gap)])].value) ++gap;
        if (gap < end) {
            bool allFit = true;
            for (int j = a; j < gap && allFit; ++j)
                allFit = fits(slots_[size_t(ph[size_t(j + 1)])], *slots_[size_t(ph[size_t(j)])].value);
            if (allFit)
                for (int j = gap; j > a; --j) {
                    Slot& to = slots_[size_t(ph[size_t(j)])];
                    to.value = convert(to, *slots_[size_t(ph[size_t(j - 1)])].value);
                }
        }
    }
    target.value = convert(target, ch);
    return skipLiterals(ph[size_t(a)] + 1);
}

void MaskModel::removePlaceholders(const std::vector<int>& ph, int first, int last) {
    int g = first;
    while (g < last) {
        const int gEnd = groupEnd(ph, g);
        const int rEnd = std::min(last, gEnd);
        const int n = rEnd - g;
        // The group's characters from g on after the removal.
        std::vector<std::optional<QChar>> moved;
        for (int j = g; j < gEnd; ++j)
            moved.push_back(j + n < gEnd ? slots_[size_t(ph[size_t(j + n)])].value : std::nullopt);
        bool allFit = true;
        for (int j = g; j < gEnd && allFit; ++j) {
            const auto& v = moved[size_t(j - g)];
            allFit = !v || fits(slots_[size_t(ph[size_t(j)])], *v);
        }
        if (allFit) {
            for (int j = g; j < gEnd; ++j) {
                Slot& s = slots_[size_t(ph[size_t(j)])];
                const auto& v = moved[size_t(j - g)];
                s.value = v ? std::optional<QChar>(convert(s, *v)) : std::nullopt;
            }
        } else {
            for (int j = g; j < rEnd; ++j) slots_[size_t(ph[size_t(j)])].value.reset();
        }
        g = rEnd;
    }
}

std::optional<int> MaskModel::backspace(int pos) {
    pos = std::clamp(pos, 0, length());
    if (!hasMask()) {
        if (pos == 0) return std::nullopt;
        plain_.remove(pos - 1, 1);
        return pos - 1;
    }
    pos = std::min(pos, contentEnd());
    const std::vector<int> ph = placeholders();
    const int b = placeholderIndexAtOrAfter(ph, pos) - 1;
    if (b < 0) return std::nullopt;
    removePlaceholders(ph, b, b + 1);
    return ph[size_t(b)];
}

std::optional<int> MaskModel::deleteChar(int pos) {
    pos = std::clamp(pos, 0, length());
    if (!hasMask()) {
        if (pos >= plain_.size()) return std::nullopt;
        plain_.remove(pos, 1);
        return pos;
    }
    const std::vector<int> ph = placeholders();
    const int a = placeholderIndexAtOrAfter(ph, pos);
    if (a >= int(ph.size())) return std::nullopt;
    removePlaceholders(ph, a, a + 1);
    return pos;
}

std::optional<int> MaskModel::removeRange(int from, int to) {
    if (from > to) std::swap(from, to);
    from = std::clamp(from, 0, length());
    to = std::clamp(to, 0, length());
    if (from == to) return from;
    if (!hasMask()) {
        plain_.remove(from, to - from);
        return from;
    }
    const std::vector<int> ph = placeholders();
    const int a = placeholderIndexAtOrAfter(ph, from);
    const int e = placeholderIndexAtOrAfter(ph, to);
    if (a < e) removePlaceholders(ph, a, e);
    return from;
}

}  // namespace tw::ui
