// Helpers for the page's browser tests: the game's own view of itself (through the page's
// read-only test probe), where image pixels lie on the page, and the board's cells.
export const kCell = 49, kBoardLeft = 3;  // board cells in image pixels

// The page opens as for a player who has seen the guide: space and a tap start a game at
// once. Call on a fresh page before it loads the game.
export const seenGuide = async (page) => {
  await page.evaluateOnNewDocument(() => { window.PelboGuideSeen = true; });
  return page;
};

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export const probe = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())));

// Waits until check(state) holds for the game's state; check runs in the page.
export const waitForGame = (page, check, timeout = 10000) => page.waitForFunction(
  `(${check})(JSON.parse(Module.UTF8ToString(Module._pelbo_test_probe())))`, { timeout, polling: 50 });

export const waitForIntro = (page) => page.waitForFunction(() => typeof PelboPage === 'object' && PelboPage.firstFrame > 0, { timeout: 20000 });

// Where an image pixel lies on the page, in CSS pixels: through the view of the page's
// lay-out that shows it (the whole image, or a part of it on a phone upright).
export const pageSpot = (page, x, y) => page.evaluate((x, y) => {
  const r = devicePixelRatio;
  const v = PelboLayout.views().find((v) => x >= v.x && y >= v.y && x < v.x + v.w && y < v.y + v.h);
  if (!v) throw new Error(`image pixel ${x}, ${y} is not on the page`);
  return { x: (v.left + (x - v.x + 0.5) * v.width / v.w) / r, y: (v.top + (y - v.y + 0.5) * v.height / v.h) / r };
}, x, y);

// Image pixel at the middle of an empty board cell beside the start stone (which takes any
// piece), with that cell's column and row.
export function cellBesideStartStone(state, side = 0) {
  const row = state.board.findIndex((cells) => cells.some(([shape, hue]) => hue === 1 && shape === 0));
  const col = state.board[row].findIndex(([shape, hue]) => hue === 1 && shape === 0);
  const [c, r] = [[col - 1, row], [col + 1, row], [col, row - 1], [col, row + 1]]
    .filter(([c, r]) => c >= 0 && c < 8 && r >= 0 && r < 8 && state.board[r][c][1] === 0)[side];
  return { col: c, row: r, x: kBoardLeft + c * kCell + 24, y: kBoardLeft + r * kCell + 24 };
}

// A stage started and dealt: the pieces in hand are there and clicks are taken.
export const waitForStage = (page) => waitForGame(page, (s) => s.inGame && s.inputReady && s.current[1] !== 0, 15000);

// Acts at an image pixel by act(x, y) in CSS pixels (a click or a tap); resolves once the
// piece in hand lies in the cell beside the start stone.
export async function placeBesideStartStone(page, act) {
  const before = await probe(page);
  const cell = cellBesideStartStone(before);
  const spot = await pageSpot(page, cell.x, cell.y);
  await act(spot.x, spot.y);
  await waitForGame(page, new Function('s', `return s.board[${cell.row}][${cell.col}][1] !== 0`), 5000);
  const after = await probe(page);
  return { before, after, cell };
}
