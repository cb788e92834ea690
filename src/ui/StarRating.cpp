/*
 * Colours a row of star icons by a count and remembers the count actually shown.
 */
#include "ui/StarRating.h"

#include "platform/content/FieldCodec.h"

#include <algorithm>

void StarRating::Show(int count) {
    // With three stars, Show(5) is stored as 3 and Show(-1) as 0; an empty row gives 0.
    _shown = std::clamp(count, 0, static_cast<int>(stars.size()));
    for (size_t i = 0; i < stars.size(); ++i) {
        if (Image* star = stars[i].Get()) star->SetColor(static_cast<int>(i) < _shown ? earnedColor : emptyColor);
    }
}

void StarRating::Describe(TypeBuilder<StarRating>& type) {
    type.Field("stars", &StarRating::stars)
        .Field("earnedColor", &StarRating::earnedColor)
        .Field("emptyColor", &StarRating::emptyColor)
        .Op("Show", &StarRating::Show);
}
