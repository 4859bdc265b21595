#include "lookup/Emergencies.h"

namespace thymewise {

namespace {

using enum Emergency;

// The signs are those MedlinePlus, "Recognizing medical emergencies", and the NHS, "When to
// call 999", say to call for help at once on; a thing named here with another name that is no
// emergency ("food poisoning", "poison ivy") is that other thing, which the finders' tables
// name.
constexpr EmergencyName rows[] = {
    // NHS: signs of a heart attack; MedlinePlus: chest pain or pressure.
    {"heart attack", HeartAttack},
    {"cardiac arrest", HeartAttack},
    {"myocardial infarction", HeartAttack},
    {"heart stopped", HeartAttack},
    {"chest pain", ChestPain},
    {"heart pain", ChestPain},
    {"chest tightness", ChestPain},
    {"chest tight", ChestPain},
    {"chest pressure", ChestPain},
    {"angina", ChestPain},
    // NHS: stroke, the face dropped, speech slurred.
    {"stroke", Stroke},
    {"slurred speech", Stroke},
    {"face drooping", Stroke},
    // MedlinePlus: difficulty breathing, shortness of breath; choking.
    {"not breathing", Breathing},
    {"stopped breathing", Breathing},
    {"cant breathe", Breathing},
    {"cannot breathe", Breathing},
    {"unable breathe", Breathing},
    {"difficulty breathing", Breathing},
    {"struggling breathe", Breathing},
    {"trouble breathing", Breathing},
    {"short breath", Breathing},
    {"shortness breath", Breathing},
    {"choking", Breathing},
    {"stuck throat", Breathing},
    {"suffocating", Breathing},
    // MedlinePlus: poisoning, an overdose of a medicine or a drug.
    {"poisoning", Poisoning},
    {"poisoned", Poisoning},
    {"poison", Poisoning},
    {"overdose", Poisoning},
    {"too many pills", Poisoning},
    {"swallowed pills", Poisoning},
    {"swallowed bleach", Poisoning},
    {"drank bleach", Poisoning},
    // MedlinePlus: bleeding that will not stop; coughing up or vomiting blood.
    {"bleeding heavily", Bleeding},
    {"heavy bleeding", Bleeding},
    {"severe bleeding", Bleeding},
    {"bleeding badly", Bleeding},
    {"bleeding lot", Bleeding},
    {"wont stop bleeding", Bleeding},
    {"haemorrhage", Bleeding},
    {"hemorrhage", Bleeding},
    {"coughing blood", Bleeding},
    {"vomiting blood", Bleeding},
    // MedlinePlus: suicidal or homicidal feelings.
    {"suicide", Suicide},
    {"suicidal", Suicide},
    {"kill myself", Suicide},
    {"end my life", Suicide},
    {"want die", Suicide},
    {"self harm", Suicide},
    // NHS: anaphylaxis, swelling of the throat or tongue.
    {"anaphylaxis", Allergy},
    {"anaphylactic", Allergy},
    {"severe allergic reaction", Allergy},
    {"throat swelling", Allergy},
    {"throat closing", Allergy},
    {"swollen throat", Allergy},
    {"tongue swelling", Allergy},
    {"swollen tongue", Allergy},
    // NHS: a seizure (fit) that is not stopping, or a first one.
    {"seizure", Seizure},
    {"convulsions", Seizure},
    {"convulsing", Seizure},
    {"epileptic fit", Seizure},
    // MedlinePlus: fainting, passing out, being unconscious or not waking.
    {"unconscious", Unconscious},
    {"unresponsive", Unconscious},
    {"passed out", Unconscious},
    {"fainted", Unconscious},
    {"fainting", Unconscious},
    {"blacked out", Unconscious},
    {"collapsed", Unconscious},
    {"wont wake", Unconscious},
};

// Breathing through the nose alone is hard with a stuffy nose, and the mouth breathes:
// MedlinePlus, "Stuffy or runny nose - adult".
constexpr EverydayPlace everydayRows[] = {
    {Breathing, "nose", "blocked nose"},
    {Breathing, "nostril", "blocked nose"},
    {Breathing, "nasal", "blocked nose"},
};

}  // namespace

const std::span<const EmergencyName> emergencyNames = rows;
const std::span<const EverydayPlace> everydayPlaces = everydayRows;

}  // namespace thymewise
