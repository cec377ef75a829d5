/*
 * Ties a cue to the AudioSource on the same object, which Source looks up when first asked and
 * then keeps.
 */
#include "foundation/audio/audio_item.h"

#include "engine/audio/audio_source.h"

void AudioItem::Describe(Fields& fields) {
  CustomBehaviour::Describe(fields);
  fields.Value("M_audioType", M_audioType);
}

void AudioItem::Check(Problems& problems) {
  // The source is tested before its clip, since it may be missing.
  if (!Source() || !Source()->clip) {
    problems.Report("the cue " + EnumName(M_audioType) + " needs an AudioSource with a clip");
  }
}

void AudioItem::OnValueChanged() {
  Owner()->SetName(EnumName(M_audioType));
}

Ref<AudioSource> AudioItem::Source() {
  if (!source) {
    source = Get<AudioSource>();
  }
  return source;
}
