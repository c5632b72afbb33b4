#include "wardbook/documents/coupon_records.h"

#include "wardbook/documents/document_store.h"

namespace wardbook {

namespace {
constexpr int kWorkInjuries = 4;
}

const sys::TStringList& InjuryKinds() {
    static const sys::TStringList kinds{
        "промышленная", "транспортная", "ДТП ", "прочие ",      "бытовая",
        "уличная",      "транспортная ", "ДТП", "школьная", "спортивная",
        "прочие",       "полученная в результате террористических действий"};
    return kinds;
}

std::string InjuryClass(const std::string& storedKind) {
    const int at = ChoiceIndex(InjuryKinds(), storedKind);
    return at >= 0 && at < kWorkInjuries ? "производственная" : "не связанная с производством";
}

}  // namespace wardbook
