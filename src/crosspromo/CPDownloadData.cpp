/*
 * Registers the fields of an entry by name, so that fallback entries can be authored in the same
 * type that CPHandler fills from the feed.
 */
#include "crosspromo/CPDownloadData.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"

void CPDownloadData::Describe(TypeBuilder<CPDownloadData>& type) {
    type.Field("gameName", &CPDownloadData::gameName)
        .Field("bundleID", &CPDownloadData::bundleID)
        .Field("largeCP", &CPDownloadData::largeCP)
        .Field("smallCP", &CPDownloadData::smallCP)
        .Field("isCurrentGame", &CPDownloadData::isCurrentGame)
        .Field("active", &CPDownloadData::active)
        .Field("priority", &CPDownloadData::priority);
}
