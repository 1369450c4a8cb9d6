// The bodies of the program's calls into the page (page_calls.h says what each does): short,
// most of them one call into a page script (pelbo_page.js and the scripts beside it).
#include "platform/web/page_calls.h"

#include <emscripten/emscripten.h>

// clang-format off

// ---- start-up and the loop ----
EM_JS(int, page_stored_stage_length, (), { return lengthBytesUTF8(PelboPage.takeStoredStage()); });
// Copies PelboPage.lastStoredStage rather than taking a record again; stringToUTF8 counts the
// terminating zero in size, so a buffer of the byte length plus one holds it whole.
EM_JS(void, page_stored_stage, (char* out, int size), { stringToUTF8(PelboPage.lastStoredStage, out, size); });
EM_JS(void, page_store_stage, (const char* record), { PelboPage.storeStage(UTF8ToString(record)); });
EM_JS(int, page_guide_seen, (), { return PelboPage.guideSeen ? 1 : 0; });
EM_JS(void, page_note, (const char* text), { console.warn(UTF8ToString(text)); });
EM_JS(int, page_hidden, (), { return document.hidden ? 1 : 0; });
EM_JS(int, page_asks_colour_marks, (), { return PelboPage.asksColourMarks() ? 1 : 0; });
// Each schedule bumps Module.pelboCall, and a step runs only if nothing has bumped it since, so
// only the newest pending step fires; a negative ms becomes a sleep of 1e9 ms, which in practice
// lasts until pelboWake or another schedule replaces it.
EM_JS(void, page_step_after, (int ms), {
  const call = ++Module.pelboCall;
  PelboPage.sleep(ms >= 0 ? ms : 1e9).then(function() { if (call == Module.pelboCall) _pelbo_step(); });
});
// Must run before page_step_after or pelboWake, which both count from pelboCall; pelboWake runs a
// step on the next task and cancels any pending sleep.
EM_JS(void, page_loop_start, (), {
  Module.pelboCall = 0;
  Module.pelboWake = function() {
    const call = ++Module.pelboCall;
    setTimeout(function() { if (call == Module.pelboCall) _pelbo_step(); }, 0);
  };
});
EM_JS(void, page_ended, (), { PelboPage.ended(); });

// ---- the platform ----
EM_JS(double, page_now, (), { return performance.now(); });
EM_JS(double, page_wall_clock, (), { return Date.now(); });
// Writes six doubles at out: kind, key, button, x, y and touch as 0 or 1. out >> 3 turns the byte
// address into an index into HEAPF64, so out must be 8-byte aligned. It returns 0 with out
// untouched when no event waits.
EM_JS(int, page_take_event, (double* out), {
  const e = PelboPage.takeEvent();
  if (!e) return 0;
  HEAPF64.set([e.kind, e.key, e.button, e.x, e.y, e.touch ? 1 : 0], out >> 3);
  return 1;
});
EM_JS(void, page_game_started, (), { PelboPage.gameStarted(); });
EM_JS(void, page_game_state,
      (int in_game, int music_on, int sound_on, int colour_marks, int vibration_on, int progress,
       int continue_stage), {
  PelboPage.gameState(in_game != 0, music_on != 0, sound_on != 0, colour_marks != 0, vibration_on != 0,
                      progress != 0, continue_stage);
});
EM_JS(void, page_show_canvas, (), { PelboPage.showCanvas(); });
EM_JS(void, page_put_pixels, (const uint8_t* rgba, int x, int y, int w, int h), {
  PelboPage.putPixels(HEAPU8, rgba, x, y, w, h);
});
EM_JS(void, page_set_title, (const char* title), { document.title = UTF8ToString(title); });
EM_JS(void, page_set_icon, (const uint8_t* rgba, int w, int h), { PelboPage.setIcon(HEAPU8, rgba, w, h); });
EM_JS(void, page_play_wave, (const uint8_t* bytes, int size), { PelboPage.playWave(HEAPU8.slice(bytes, bytes + size)); });
EM_JS(void, page_vibrate, (int ms), { if (PelboPage.vibrate) PelboPage.vibrate(ms); });
EM_JS(void, page_rumble, (int ms), { if (PelboPage.rumble) PelboPage.rumble(ms); });
EM_JS(void, page_open_url, (const char* url), { PelboPage.openUrl(UTF8ToString(url)); });
// The pictures asked for: file name -> the picture once here, null while on its way.
EM_JS(void, page_pictures_start, (), { Module.pelboPictures = new Map(); });
// A name not yet asked for is entered as null and fetched. A null entry is falsy, so this keeps
// returning 0 until the picture arrives and pelboWake runs a step that asks again.
EM_JS(int, page_picture_at_hand, (const char* name), {
  const file = UTF8ToString(name);
  const pictures = Module.pelboPictures;
  if (pictures.get(file)) return 1;
  if (!pictures.has(file)) {
    pictures.set(file, null);
    PelboPictures.take(file).then(function(picture) {
      pictures.set(file, picture);
      Module.pelboWake();
    });
  }
  return 0;
});
// Writes four zeros when the picture is still on its way or was never asked for.
EM_JS(void, page_picture_here, (const char* name, double* out), {
  const picture = Module.pelboPictures.get(UTF8ToString(name));
  if (picture) {
    HEAPF64.set([picture.kind, picture.width, picture.height, picture.size], out >> 3);
  } else {
    HEAPF64.set([0, 0, 0, 0], out >> 3);
  }
});
EM_JS(void, page_copy_picture, (const char* name, uint8_t* out), { PelboPictures.copy(UTF8ToString(name), HEAPU8, out); });
// When refuse returns true the entry is dropped, so the next page_picture_at_hand fetches the file
// anew; otherwise it is marked missing and is never fetched again.
EM_JS(int, page_refuse_picture, (const char* name, const char* why), {
  const file = UTF8ToString(name);
  if (PelboPictures.refuse(file, UTF8ToString(why))) {
    Module.pelboPictures.delete(file);
    return 1;
  }
  Module.pelboPictures.set(file, { kind: PelboFacts.pictureKinds.missing, width: 0, height: 0, size: 0 });
  return 0;
});
EM_JS(void, page_fetch_ahead, (const char* name), { PelboPictures.ahead(UTF8ToString(name)); });
// The settings' text, or why they could not be read or kept, waits in Module.pelboSettingsText.
EM_JS(int, page_settings_load, (), {
  try {
    // A missing item reads as an empty text; when storage throws, the error's message takes the
    // text's place and 0 is returned.
    Module.pelboSettingsText = localStorage.getItem("pelbo-colors-settings") || "";
    return 1;
  } catch (e) {
    Module.pelboSettingsText = String(e && e.message || e);
    return 0;
  }
});
EM_JS(int, page_settings_save, (const char* text), {
  try {
    localStorage.setItem("pelbo-colors-settings", UTF8ToString(text));
    return 1;
  } catch (e) {
    Module.pelboSettingsText = String(e && e.message || e);
    return 0;
  }
});
// lengthBytesUTF8 leaves out the terminator, so page_settings_text needs a size of one more.
EM_JS(int, page_settings_text_length, (), { return lengthBytesUTF8(Module.pelboSettingsText); });
EM_JS(void, page_settings_text, (char* out, int size), { stringToUTF8(Module.pelboSettingsText, out, size); });
EM_JS(int, page_folder_length, (), { return lengthBytesUTF8(PelboPage.folder); });
EM_JS(void, page_folder, (char* out, int size), { stringToUTF8(PelboPage.folder, out, size); });

// ---- the music ----
EM_JS(void, music_play, (const uint8_t* bytes, int size, int loop), {
  PelboPage.music.play(HEAPU8.slice(bytes, bytes + size).buffer, loop != 0);
});
EM_JS(void, music_stop, (), { PelboPage.music.stop(); });
EM_JS(void, music_set_gain, (double gain), { PelboPage.music.setGain(gain); });
EM_JS(void, music_set_heard, (int heard), { PelboPage.music.setHeard(heard != 0); });

// clang-format on
