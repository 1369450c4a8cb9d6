// Where the game keeps the stage the player left when the page was hidden: the page's
// storage, for a day. A phone's browser discards hidden pages at will; the next load comes
// back to that stage. While the page is in view nothing is kept, so a game left through
// Escape, QUIT or a finished stage starts at the intro next time.
'use strict';

(() => {
  const kKey = 'pelbo-colors-stage';
  const kKeptFor = 24 * 60 * 60 * 1000;

  function forget() {
    try { localStorage.removeItem(kKey); } catch { /* no storage: nothing was kept */ }
  }

  // The record as the game wrote it; '' when there is none, or it is old or damaged.
  function take() {
    let kept = null;
    try { kept = localStorage.getItem(kKey); } catch { return ''; }
    if (kept === null) return '';
    forget();
    try {
      const { saved, record } = JSON.parse(kept);
      if (typeof record !== 'string' || typeof saved !== 'number') throw new Error('no record in it');
      if (!(Date.now() - saved < kKeptFor)) {
        console.warn('Pelbo Colors: the stored stage is older than a day and is ignored');
        return '';
      }
      return record;
    } catch (e) {
      console.warn(`Pelbo Colors: the stored stage is damaged and is ignored (${e.message})`);
      return '';
    }
  }

  PelboPage.takeStoredStage = () => (PelboPage.lastStoredStage = take());
  PelboPage.lastStoredStage = '';
  PelboPage.storeStage = (record) => {
    try {
      localStorage.setItem(kKey, JSON.stringify({ saved: Date.now(), record }));
    } catch (e) {
      console.info('Pelbo Colors: the stage cannot be kept:', e.message);
    }
  };
  document.addEventListener('visibilitychange', () => { if (!document.hidden) forget(); });
})();
