// Where the game keeps the stage the player left when the page was hidden: the page's
// storage, for a day. A phone's browser discards hidden pages at will; the next load comes
// back to that stage. The stage is kept the moment the page is hidden, whatever the game is
// doing (inside a move, the stage as it stood at the last one). One stage is kept for all the
// page's tabs, the one hidden last: a tab forgets only a stage it kept itself, once it is in
// view again (a game left through Escape, QUIT or a finished stage starts at the intro next
// time), so a tab on the intro never erases another's.
'use strict';

(() => {
  const kKey = 'pelbo-colors-stage';
  const kKeptFor = 24 * 60 * 60 * 1000;
  // A clock set back a little between two visits is no reason to drop a stage.
  const kClockSlack = 5 * 60 * 1000;
  const tab = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;

  function read() {
    try { return localStorage.getItem(kKey); } catch { return null; }
  }
  function forget() {
    try { localStorage.removeItem(kKey); } catch { /* no storage: nothing was kept */ }
  }

  // The record as the game wrote it; '' when there is none, or it is old or damaged.
  function take() {
    const kept = read();
    if (kept === null) return '';
    forget();
    try {
      const { saved, record } = JSON.parse(kept);
      if (typeof record !== 'string' || typeof saved !== 'number') throw new Error('no record in it');
      const age = Date.now() - saved;
      if (!(age < kKeptFor)) {
        console.warn('Pelbo Colors: the stored stage is older than a day and is ignored');
        return '';
      }
      if (age < -kClockSlack) {
        console.warn('Pelbo Colors: the stored stage is dated in the future and is ignored');
        return '';
      }
      return record;
    } catch (e) {
      console.warn(`Pelbo Colors: the stored stage is damaged and is ignored (${e.message})`);
      return '';
    }
  }

  function store(record) {
    try {
      localStorage.setItem(kKey, JSON.stringify({ saved: Date.now(), record, tab }));
    } catch (e) {
      console.info('Pelbo Colors: the stage cannot be kept:', e.message);
    }
  }

  // The game's stage now, between two steps of its loop; nothing on the intro or before the
  // program runs.
  function keepNow() {
    const record = typeof Module === 'object' && Module._pelbo_stage_record
      ? Module.UTF8ToString(Module._pelbo_stage_record()) : '';
    if (record) store(record);
  }

  function forgetOwn() {
    try {
      if (JSON.parse(read())?.tab === tab) forget();
    } catch { /* another's, or damaged: left for the next start to judge */ }
  }

  PelboPage.takeStoredStage = () => (PelboPage.lastStoredStage = take());
  PelboPage.lastStoredStage = '';
  PelboPage.storeStage = store;
  document.addEventListener('visibilitychange', () => (document.hidden ? keepNow() : forgetOwn()));
  window.addEventListener('pagehide', keepNow);
})();
