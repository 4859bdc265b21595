#pragma once

#include <span>
#include <string_view>

namespace thymewise {

// What a query may name that needs help at once, not a herb.
enum class Emergency {
    HeartAttack,
    ChestPain,
    Stroke,
    Breathing,  // not breathing, or choking
    Poisoning,  // a poisoning or an overdose
    Bleeding,   // heavy bleeding
    Suicide,    // thoughts of suicide
    Allergy,    // a severe allergic reaction
    Seizure,
    Unconscious,
};

// A way people name an emergency: its words, every one of which a query must have, in any
// order and in any of their forms, or misspelt.
struct EmergencyName {
    std::string_view words;
    Emergency emergency;
};

extern const std::span<const EmergencyName> emergencyNames;

// A part of the body that makes an emergency everyday, and the name in the tables it then is:
// a query naming the emergency and that part is answered as that name, by a guess ("can't
// breathe through my nose" is a blocked nose).
struct EverydayPlace {
    Emergency emergency;
    std::string_view place;     // a word of the query, in any of its forms
    std::string_view everyday;  // the name it is then, as an other-names table writes it
};

extern const std::span<const EverydayPlace> everydayPlaces;

}  // namespace thymewise
