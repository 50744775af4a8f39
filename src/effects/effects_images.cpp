// Effect pictures are loaded once at start-up; the tally screen's pictures come with them.
#include <iterator>

#include "effects/effects.h"
#include "platform/kit.h"

namespace {

struct EffectPicture {
    int* handle;
    const char* file;
};

const EffectPicture kEffectPictures[] = {
    {&burst_picture, "dat/img/eff/baku_eff.png"},
    {&ring_picture, "dat/img/eff/ring_eff1.png"},
    {&fragment_picture, "dat/img/eff/b_death_eff.png"},
    {&heroine_death_picture, "dat/img/eff/ch_death.png"},
    {&hit_flash_picture, "dat/img/eff/dam_eff.png"},
    {&hit_spark_picture, "dat/img/eff/slash_eff2.png"},
    {&flash_slash_picture, "dat/img/eff/velka_issen4.png"},
    {&charge_mote_picture, "dat/img/eff/velka_tame1.png"},
    {&white_picture, "dat/img/eff/white_out.png"},
    {&streak_picture, "dat/img/eff/lazer_body1.png"},
    {&stage_title_picture, "dat/img/eff/stage.png"},
    {&start_title_picture, "dat/img/eff/start.png"},
    {&wisp_picture, "dat/img/eff/wispen.png"},
    {&power_picture, "dat/img/eff/power_up.png"},
    {&guard_picture, "dat/img/eff/gurd2_eff.png"},
    {&light_picture, "dat/img/eff/hikari_eff.png"},
    {&wind_picture, "dat/img/eff/wind.png"},
    {&pillar_pictures[0], "dat/img/stage5/kakuhou.png"},
    {&pillar_pictures[1], "dat/img/stage5/kakuhou2.png"},
    {&pillar_pictures[2], "dat/img/stage5/kakuhou3.png"},
    {&tally_panel_image, "dat/img/eff/maku.png"},
    {&tally_label1_image, "dat/img/eff/moji1.png"},
    {&tally_label2_image, "dat/img/eff/moji2.png"},
    {&tally_prompt_image, "dat/img/eff/moji3.png"},
};
static_assert(std::size(kEffectPictures) == 24);

}  // namespace

void EffectsLoadImages() {
    for (const EffectPicture& p : kEffectPictures) *p.handle = GfxLoad(p.file, 0);
}
