// A program a test starts and stops: waiting until it answers, and a stop that waits for it.
import {setTimeout as sleep} from 'node:timers/promises';

// True once `url` answers 200, false when the program ended or `limitMs` passed first.
export async function waitUntilAnswering(child, url, limitMs) {
  const deadline = Date.now() + limitMs;
  while (Date.now() < deadline && child.exitCode === null) {
    try {
      if ((await fetch(url)).ok) return true;
    } catch {
      // not listening yet
    }
    await sleep(50);
  }
  return false;
}

// SIGTERM, then waits until the program has ended.
export async function stopChild(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const ended = new Promise((resolveEnd) => child.once('exit', resolveEnd));
  child.kill('SIGTERM');
  await ended;
}
