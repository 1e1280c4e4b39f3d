/*
 * Holds the glossary's explanations as constant UTF-8 lines and serves them as finished code page
 * 850 texts. The first call of GlossaryTopics runs BuildTopics, which copies each source entry
 * into strings of its own and has TopicText join the explanation into one text. The result stays
 * in a static vector that later calls share, so the spans and pointers given out remain valid
 * while the program runs. FindGlossaryTopic goes through the same list, and by that also triggers
 * the build if it comes first.
 */
#include "reference/tables/glossary_topics.h"

#include <array>
#include <string_view>
#include <vector>

#include "app/commands.h"
#include "core/codepage.h"

namespace {

// The views refer to string literals, which live as long as the program, so the table can be a
// compile-time constant that owns no memory. The strings callers get are made later, in
// BuildTopics.
struct TTopicSource {
    // The lookup key of FindGlossaryTopic. It has to be unique in kSources, because the search
    // stops at the first match and a second entry with the same command would never be found.
    uint16_t Command;
    std::string_view MenuText;
    // Kept apart from MenuText because the two can differ: the menu entry "Wave propagation" opens
    // under the title "Propagation".
    std::string_view Title;
    // The lines of the explanation, unused ones empty; blanks at the ends of
    // lines are part of the text.
    std::array<std::string_view, 5> Lines;
};

// In the order of the Glossary menu, which is alphabetical by entry.
// clang-format off
constexpr TTopicSource kSources[] = {
    {cmGlossaryAmateurs,
     "Amateurs", "Amateurs",
     {
         "In comparison to CB (citizen band) you need a license ",
         "for working on a real HAM station. It takes a lot of",
         "time and sweat to get into the business of electronics",
         "but: it is definitely worth it! Amateurs join this amazing",
         "hobby all over the world...",
     }},
    {cmGlossaryArrl,
     "ARRL", "ARRL",
     {
         "The ARRL is the American Amateur Radio Relay League. ",
         "This organisation represents and promotes amateur radio",
         "interests in the United States.",
     }},
    {cmGlossaryCb,
     "CB", "CB",
     {
         "If you like to get into the HAM biz you should start by",
         "investing in a small CB (citizen band) unit. Of course",
         "the people you'll meet on CB are not the same you will",
         "hear on the HAM band, but you can easily get used to the",
         "technical part of this hobby.",
     }},
    {cmGlossaryCcitt,
     "CCITT", "CCITT",
     {
         "CCITT stands for Comité Consultatif International du   ",
         "Téléphone et Télégraphiques. This is one department of",
         "the International Telephone Authority, sited in Geneve.",
         "This adminstrative board works on the standardisation of",
         "telegraphical communications.",
     }},
    {cmGlossaryCw,
     "CW", "CW",
     {
         "CW is the abbreviation for Continous Wave. This describes",
         "the technical method of transmitting data (morse code)",
         "by breaking a continious signal. CW allows you to commu-",
         "nicate with others even when the propagation conditions",
         "are really poor.   ",
     }},
    {cmGlossaryDipole,
     "Dipole antenna", "Dipole antenna",
     {
         "Like the longwire the dipole is a very easy-to-build and ",
         "very effective antenna model for you... In fact it IS ",
         "simple a longwire which is \"ripped up\" by its length and",
         "has now become a double pole (dipole). Total length should",
         "be half the wavelength.",
     }},
    {cmGlossaryDx,
     "DX", "DX",
     {
         "DX stands as a abbreviation for Destination X. And the",
         "X means either \"unknown\" or \"far\" (as X means \"extra\"",
         "when you're looking for a new t-shirt). \"DXing\" has ",
         "become a fascinating sport for advanced SWLs all over ",
         "the world.                       ",
     }},
    {cmGlossaryHam,
     "HAM", "HAM",
     {
         "A HAM is a radio amateur. Nobody knows where the name",
         "HAM really comes from: on one side it may stand for the",
         "\"Highfrequency AMateur\"; on the other side people told me",
         "it being the callsign of the 1st american amateur station",
         "(HAM) from 1908! Who knows?",
     }},
    {cmGlossaryIonosphere,
     "Ionosphere", "Ionosphere",
     {
         "The ionosphere is part of our atmospheric layer in a height",
         "between 50 and about 800 km. It is built up of the so called",
         "D-, E-, Es-, F1- and F2-layer, the latter being responsable",
         "for the --> propagation of shortwaves.",
     }},
    {cmGlossaryIrc,
     "IRC", "IRC",
     {
         "IRC is the abbreviation for \"International Reply Coupon.\"",
         "This is a postal coupon accepted in almost every country",
         "of the world. It can be used instead of stamps. When you",
         "send reception reports then you should include at least",
         "1 or 2 IRCs for the QSL.",
     }},
    {cmGlossaryLongwire,
     "Longwire antenna", "Longwire antenna",
     {
         "The longwire is the easiest way to build an antenna.",
         "Just find yourself some wire (as long as possible) and",
         "stretch it out of your window over the meadows to the ",
         "tree there on the horizon. Then connect the other end",
         "to your receiver and: that's it!",
     }},
    {cmGlossaryPacketRadio,
     "Packet Radio", "Packet Radio",
     {
         "Packet Radio is a data transfer method which is mostly",
         "standardised by the --> CCITT. If you want to \"join the",
         "pack\" you obviously need two things: a HAM license and",
         "a computer device (packet modem) which makes sense to",
         "that fuzzy sound on the radio...",
     }},
    {cmGlossaryRtty,
     "RTTY", "RTTY",
     {
         "RTTY is just another abbreviation and stands for Radio",
         "Teletype. It is a method to transfer telexes via the",
         "radio. You will need special devices to receive and",
         "send RTTY in the clear. Otherwise you won't hear any-",
         "thing interesting at all...",
     }},
    {cmGlossarySsb,
     "SSB", "SSB",
     {
         "SSB stands for Single Side Band which describes a tech-",
         "nical method of transmitting only one half of the signal",
         "by double power (the upper or lower part of the modulated",
         "beam. SSB is always used by HAMs on the shortwave bands.",
         "Check it out!",
     }},
    {cmGlossarySunActivity,
     "Sun activity", "Sun activity",
     {
         "The ionosphere gets ionised by the activity of the sun.",
         "The better the atmospherical layers are ionised, the",
         "better they reflect radiowaves (esp. shortwaves). So it",
         "influences the --> propagation too. The total number of",
         "sun spots displays its activity.",
     }},
    {cmGlossarySwl,
     "SWL", "SWL",
     {
         "SWL is the common abbreviation for ShortWave Listener.",
         "It also describes the hobby in general... So SWL is",
         "what this software is really made for! By the way: Most",
         "of the HAMs have started as SWLs.- It is the perfect",
         "intro into this amazing hobby.",
     }},
    {cmGlossaryUtc,
     "UTC", "UTC",
     {
         "UTC is the new name for the old GMT (Greenwich Mean Time)",
         "and stands for Universal Time Coordinated.             ",
         "It is the world standard time and mostly used in radio time",
         "tables and program schedules.                    ",
         "                             ",  // 29 blanks
     }},
    {cmGlossaryPropagation,
     "Wave propagation", "Propagation",
     {
         "Shortwaves propagate on two ways: ground wave and (more",
         "important) atmospherical wave by reflection at the F2-",
         "layer of the ionosphere (250-450 km). By multiple Ping-",
         "Pong reflection between the latter and the ground the",
         "waves can travel long distances.",
     }},
    {cmGlossaryWeather,
     "Weather", "Weather",
     {
         "Weather has an immense bearing on the conditions of the",
         "radio broadcasting. But not only clouds, rain or sunshine",
         "influence the radio waves... also the --> sun activity is",
         "quite important and there still may be other factors we are",
         "not aware about... ",
     }},
};
// clang-format on

std::string TopicText(const TTopicSource& source) {
    // The two carriage returns in front leave the first two rows of the
    // dialog's text area blank.
    std::string text = "\r\r";
    // The text ends at the first empty line or after the fifth, so an empty line in the middle
    // would cut off what follows it. A line made of blanks is not empty and is kept, as the last
    // line of the UTC entry shows. The size test has to stand first, since with five used lines i
    // reaches 5 and Lines[5] must not be read.
    for (size_t i = 0; i < source.Lines.size() && !source.Lines[i].empty(); ++i) {
        // The separator goes before each line but the first, so none trails at the end. The ARRL
        // entry with its three lines gets two separators, which with the two in front makes four
        // carriage returns in its text.
        if (i > 0) text += '\r';
        text += source.Lines[i];
    }
    // Converting the joined text once is enough, as the carriage returns are ASCII and come
    // through unchanged. Accented letters, such as those in the CCITT entry, shrink from two bytes
    // in UTF-8 to one in code page 850.
    return Cp850FromUtf8(text);
}

// Keeps the order of kSources, on which the menu order of the topics rests. Only the explanation
// passes through the code page conversion; menu text and title are copied as they stand, which
// works because they are plain ASCII and so have the same bytes in both encodings. An accented
// letter in either would need converting as well.
std::vector<TGlossaryTopic> BuildTopics() {
    std::vector<TGlossaryTopic> topics;
    for (const TTopicSource& source : kSources) {
        topics.push_back({source.Command, std::string(source.MenuText), std::string(source.Title), TopicText(source)});
    }
    return topics;
}

}  // namespace

std::span<const TGlossaryTopic> GlossaryTopics() {
    // Built on the first call and not changed afterwards. The returned span and the pointers from
    // FindGlossaryTopic refer to elements of this vector, so adding or removing topics later could
    // invalidate them.
    static const std::vector<TGlossaryTopic> topics = BuildTopics();
    return topics;
}

// A linear search, which is ample for nineteen entries. The pointer refers to the shared list, so
// the caller must not free it.
const TGlossaryTopic* FindGlossaryTopic(uint16_t command) {
    for (const TGlossaryTopic& topic : GlossaryTopics()) {
        if (topic.Command == command) return &topic;
    }
    // Reached for a command that belongs to no topic, so callers have to test the result before
    // using it.
    return nullptr;
}
