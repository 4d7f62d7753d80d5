/*
 * Searches a review for words about advertising. The lower-case text is compared with the listed
 * words in turn until the first whole-word hit, and a longer word is accepted without its last
 * letter as well.
 */
#include "platform/rating/rating_text_checker.h"

#include "runtime/strings.h"

#include <algorithm>

namespace Tumbletile::RatingTextChecker
{

namespace
{

// clang-format off
constexpr std::string_view Words[] = {
    "ads", "adz", "advertisements", "advertisement", "advert", "adverts", "add", "adds", "ad", "adv", "adverstising",
    "advertising", "advertize", "advertise", "advrts", "advertisment", "adverticement", "διαφήμιση", "διαφημίσεις",
    "διαφημιστικός", "διαφημίζω", "διαφημηση", "διαφημισεις", "διαφημιστικος", "διαφημιζω", "annonce", "Anzeige",
    "annuncio", "anuncios", "anúncio", "ilan", "iklan", "annonces", "Anzeigen", "annunci", "publicité", "Werbung",
    "pubblicità", "publicidad", "publicidade", "reklam", "periklanan", "publiciser", "werben", "públicitar",
    "anunciar", "reklamlar", "mengiklankan", "anonce", "Anziege", "aviso", "reklamcılık", "iklan2", "anonces",
    "Anziegen", "anuncii", "reklam yapmak", "publicite", "Werbunng", "pubblicita", "reklamcilik", "publicizer",
    "pubblicizare",
};
// clang-format on

bool IsWordCharacter(char32_t character)
{
    // Digits and the underscore belong to words, so "ad" is not found in "ad2" or "ad_free".
    return Strings::IsLetter(character) || Strings::IsDigit(character) || character == U'_';
}

bool HasWholeWord(std::u32string_view text, std::u32string_view word)
{
    // A hit inside a longer word does not end the search: in "bad ad" the hit at 1 fails and the
    // one at 4 counts.
    for (auto at = text.find(word); at != text.npos; at = text.find(word, at + 1))
    {
        const std::size_t end = at + word.size();
        if ((at == 0 || !IsWordCharacter(text[at - 1])) && (end == text.size() || !IsWordCharacter(text[end])))
            return true;
    }
    return false;
}

}

bool CheckText(std::string_view text)
{
    return std::ranges::any_of(Words, [&](std::string_view word) { return CheckIsMatch(text, word); });
}

bool CheckIsMatch(std::string_view text, std::string_view word)
{
    constexpr std::size_t ShortestWord = 2;
    // In UTF-32 one element is one code point, so cutting off the last one cannot split the bytes
    // of a Greek letter.
    const std::u32string lowerText = Strings::ToUtf32(Strings::ToLower(text));
    const std::u32string lowerWord = Strings::ToUtf32(Strings::ToLower(word));
    // "adverts" also finds "advert", while "ad", with its 2 letters, is not cut to "a".
    return HasWholeWord(lowerText, lowerWord) ||
           (lowerWord.size() > ShortestWord && HasWholeWord(lowerText, lowerWord.substr(0, lowerWord.size() - 1)));
}

}
