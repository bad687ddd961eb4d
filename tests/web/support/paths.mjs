// Where the browser tests find what they drive: the service of the test build and the web
// game's folder of the web build, both overridable for a run against other builds.
import {existsSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const serviceProgram = process.env.GLIMBO_SERVICE_PROGRAM || join(root, 'build/test/server/glimbo-service');
export const webSite = process.env.GLIMBO_WEB_SITE || join(root, 'build/web/www');
export const content = join(root, 'content');
export const chromiumProgram = process.env.GLIMBO_CHROMIUM || '/usr/bin/chromium';

// ctest's code for a test that cannot run here (SKIP_RETURN_CODE).
export const kSkipped = 77;

// Ends the test program as skipped when the web build or the browser is not there.
export function skipWithout(...needed) {
  for (const path of needed) {
    if (!existsSync(path)) {
      console.log(`skipped: no ${path}`);
      process.exit(kSkipped);
    }
  }
}
