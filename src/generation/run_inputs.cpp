#include "generation/run_inputs.h"

namespace nuvelo::generation {

bool repeatsLastRun(const RunInputs& last, const RunInputs& next) {
    if (last.mode != next.mode || last.surname != next.surname || last.sex != next.sex) return false;
    if (next.mode == Mode::Super) return true;  // its lists take every two-character name of the sex pool
    if (last.nameLength != next.nameLength) return false;
    if (next.nameLength != 2) return true;  // the generation character only shapes two-character names
    if (last.generationChar != next.generationChar) return false;
    switch (next.generationChar) {
        case GenerationChar::Second:
            return last.fixedSecond == next.fixedSecond;
        case GenerationChar::Third:
            return last.fixedThird == next.fixedThird;
        case GenerationChar::None:
            return true;
    }
    return true;
}

}  // namespace nuvelo::generation
