/*
 * Decides from a Range header whether to send the whole answer, one part of it or a refusal. The
 * header is trimmed, its unit checked, and the rest split at the first dash into two texts, whose
 * emptiness selects the form of range. A part that is returned is never empty and lies within the
 * size.
 */
#include "ByteRange.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace {

// Digits only, no sign or space; nothing for an empty or overflowing number.
std::optional<size_t> number(std::string_view text)
{
    size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is not a digit, so the end must be reached: "12x"
    // is no number.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool startsWithBytesUnit(std::string_view header)
{
    constexpr std::string_view unit = "bytes=";
    if (header.size() < unit.size())
        return false;
    for (size_t i = 0; i < unit.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(header[i])) != unit[i])
            return false;
    return true;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

RangeChoice chooseRange(std::string_view header, size_t size)
{
    header = trimmed(header);
    if (!startsWithBytesUnit(header))
        return {};
    const std::string_view ranges = trimmed(header.substr(6));
    if (ranges.find(',') != std::string_view::npos)
        return { RangeChoice::Refused };
    const size_t dash = ranges.find('-');
    if (dash == std::string_view::npos)
        return {};
    const std::string_view firstText = ranges.substr(0, dash);
    const std::string_view lastText = ranges.substr(dash + 1);
    const auto first = number(firstText);
    const auto last = number(lastText);
    if (firstText.empty()) {
        // "-N": the last N bytes.
        if (!last)
            return {};
        if (*last == 0 || size == 0)
            return { RangeChoice::Refused };
        // "-500" of 2000 bytes gives first 1500 and length 500; "-5000" is cut down to all 2000.
        const size_t length = *last < size ? *last : size;
        return { RangeChoice::Part, size - length, length };
    }
    // An empty last text is the open form "100-"; "5-2" or an unreadable number makes the header
    // count as absent.
    if (!first || (!lastText.empty() && (!last || *last < *first)))
        return {};
    if (*first >= size)
        return { RangeChoice::Refused };
    // The last position is inclusive: "0-499" ends at 500, and "1500-9999" of 2000 ends at 2000.
    // Comparing before adding one keeps the largest number from wrapping to 0.
    const size_t end = last && *last < size ? *last + 1 : size;
    return { RangeChoice::Part, *first, end - *first };
}
