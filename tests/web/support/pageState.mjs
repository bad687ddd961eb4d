// What the page around the game shows: still loading, the game's first frame drawn, or a
// failed load with its message.
export const kLoadLimitMs = 60000;

// Waits until the game has drawn its first frame or the page gave up; returns which, with the
// failure's texts.
export async function waitForStart(page, timeout = kLoadLimitMs) {
  await page.waitForFunction(
      () => performance.getEntriesByName('glimbo-first-frame').length > 0 || !document.getElementById('failure').hidden,
      {timeout, polling: 100});
  return page.evaluate(() => {
    const failure = document.getElementById('failure');
    return {
      started: performance.getEntriesByName('glimbo-first-frame').length > 0,
      loadingShown: !document.getElementById('loading').hidden,
      failed: !failure.hidden,
      title: failure.querySelector('.title').textContent,
      detail: failure.querySelector('.detail').textContent,
      retry: document.getElementById('retry').hidden ? null : document.getElementById('retry').textContent,
      storageNote: document.getElementById('storage-note').hidden ? null : document.getElementById('storage-note').textContent,
    };
  });
}

// The same, failing the test with the page's log unless the game started.
export async function expectStarted(page) {
  const state = await waitForStart(page);
  if (!state.started || state.failed) {
    throw new Error(`the game did not start: ${JSON.stringify(state)}\n${page.glimboLog.join('\n')}`);
  }
  return state;
}
