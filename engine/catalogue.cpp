/*
 * Holds the two fixed lists of twelve captions as function-local static arrays and maps a scenario
 * and a 0-based index to a caption. Numbers has no list and gives the index plus one as text.
 */
#include "engine/catalogue.h"

namespace quorvane {

const std::array<const char*, kItemCount>& tarotCaptions()
{
    static const std::array<const char*, kItemCount> captions = {
        "Chariot", "Death", "Devil", "Emperor", "Empress", "Fool",
        "Hanged Man", "Hermit", "Hierophant", "High Priestess", "Judgement", "Justice"};
    return captions;
}

const std::array<const char*, kItemCount>& sunSignCaptions()
{
    static const std::array<const char*, kItemCount> captions = {
        "Aquarius", "Aries", "Cancer", "Capricorn", "Gemini", "Leo",
        "Libra", "Pisces", "Sagittarius", "Scorpio", "Taurus", "Virgo"};
    return captions;
}

std::string itemCaption(Scenario s, int i)
{
    switch (s) {
    case Scenario::Tarot:
        // at() throws std::out_of_range for i outside 0..11; the Numbers branch checks nothing.
        return tarotCaptions().at(i);
    case Scenario::SunSigns:
        return sunSignCaptions().at(i);
    default:
        return std::to_string(i + 1);
    }
}

}  // namespace quorvane
